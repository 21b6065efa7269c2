#include "engine/base/Random.h"

#include "engine/base/PerLaunch.h"

namespace zezavedi {

Random& Random::Shared() {
    return PerLaunch<Random>();
}

// SplitMix64: every seed is a good one, and neighbouring seeds give unrelated sequences.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

int Random::Range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // With 64 bits drawn for a span of at most 32, the remainder's bias is far too small to show.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % span));
}

double Random::Fraction() {
    return static_cast<double>(NextBits() >> 11U) * 0x1.0p-53;
}

}  // namespace zezavedi
