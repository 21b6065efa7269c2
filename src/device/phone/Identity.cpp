#include "device/phone/Identity.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"

namespace zezavedi::device {
namespace {

using namespace std::chrono;

constexpr std::size_t IdDigits = 32;
/// Either file holds one short line: the id, or the seconds that the clock has run.
constexpr std::size_t LargestKeptBytes = 64;
constexpr Clock::Instant FirstVirtualStart = sys_days(2025y / March / 10) + 12h;

void Keep(const std::filesystem::path& file, const std::string& text) {
    if (Files::Read(file, LargestKeptBytes) != text) {
        Guarded([&] { Files::WriteDurably(file, text); });
    }
}

}  // namespace

std::string DeviceId(const std::filesystem::path& folder, std::uint64_t seed) {
    const std::string kept = Files::Read(folder / IdFile, LargestKeptBytes).value_or("");
    if (kept.size() == IdDigits && kept.find_first_not_of("0123456789abcdef") == std::string::npos) {
        return kept;
    }
    // The complement keeps the id apart from the numbers that the game draws from the same seed.
    Random random(~seed);
    const std::uint64_t high = random.NextBits();
    return fmt::format("{:016x}{:016x}", high, random.NextBits());
}

void KeepDeviceId(const std::filesystem::path& folder, const std::string& id) {
    Keep(folder / IdFile, id);
}

Clock::Instant VirtualClockStart(const std::filesystem::path& folder) {
    const std::string kept = Files::Read(folder / ClockFile, LargestKeptBytes).value_or("");
    std::uint32_t elapsedSeconds = 0;
    std::from_chars(kept.data(), kept.data() + kept.size(), elapsedSeconds);
    return FirstVirtualStart + seconds(elapsedSeconds);
}

void KeepVirtualClock(const std::filesystem::path& folder, Clock::Instant stoppedAt) {
    Keep(folder / ClockFile, std::to_string(ceil<seconds>(stoppedAt - FirstVirtualStart).count()));
}

}  // namespace zezavedi::device
