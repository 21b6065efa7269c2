// What the client reports about the device and itself when an event does not say.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zezavedi::analytics::corvanta {

inline constexpr std::string_view LibraryVersion = "6.5.0.0";

namespace VantorDefaults {

std::string Platform();
std::string VendorId();
/// The service's code for a language, given by its ISO 639 code.
std::string LanguageCode(std::string_view language);
/// As in "GMT-03:30".
std::string Timezone(std::chrono::seconds utcOffset);

/// Empty and 0 on a device that does not tell.
std::string ProcessorType();
int ProcessorCount();

}  // namespace VantorDefaults

}  // namespace zezavedi::analytics::corvanta
