// What makes a phone the same phone at the next launch. Each function takes the phone's own folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/runtime/Time.h"

namespace zezavedi::device {

/// The files in the phone's folder, each replaced whole.
inline constexpr std::string_view IdFile = "id";
inline constexpr std::string_view ClockFile = "virtual-clock";

/// The id that was kept, or else a new one made from the seed: 32 hexadecimal digits.
std::string DeviceId(const std::filesystem::path& folder, std::uint64_t seed);
void KeepDeviceId(const std::filesystem::path& folder, const std::string& id);

/// A virtual clock starts on a fixed day, so that runs can be repeated, and afterwards goes on from where it
/// was stopped, so that no launch finds the last one's records in its future.
Clock::Instant VirtualClockStart(const std::filesystem::path& folder);
void KeepVirtualClock(const std::filesystem::path& folder, Clock::Instant stoppedAt);

}  // namespace zezavedi::device
