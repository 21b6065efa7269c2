// The one source of chance. A seed gives the same sequence with every compiler and on every machine.
#pragma once

#include <cstdint>

namespace zezavedi {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The launch's generator, seeded by the engine. Main thread only.
    static Random& Shared();

    std::uint64_t NextBits();
    /// Uniform from `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// Uniform from 0 up to but not including 1.
    double Fraction();

private:
    std::uint64_t _state;
};

}  // namespace zezavedi
