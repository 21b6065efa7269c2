/*
 * Answers each read from the in-app defaults. The typed getters all go through `GetString` and
 * parse its text, so a missing key and an unreadable value end in the same fallback.
 */
#include "contracts/remoteconfig/PlaceholderRemoteConfig.h"

#include "contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/util/text/Numbers.h"

namespace zezavedi {

PlaceholderRemoteConfig::PlaceholderRemoteConfig(const IConfigurationManager& configurations)
    : _defaults(configurations.GetOrSwitchedOff<RemoteConfigConfiguration>().Defaults) {}

bool PlaceholderRemoteConfig::GetBoolean(std::string_view key) const {
    return ParseBool(GetString(key)).value_or(false);
}

std::string PlaceholderRemoteConfig::GetString(std::string_view key) const {
    // Looks the key up without inserting it, so asking for an unknown key leaves the map as it
    // was.
    const auto found = _defaults.find(std::string(key));
    return found == _defaults.end() ? std::string() : found->second;
}

std::int64_t PlaceholderRemoteConfig::GetLong(std::string_view key) const {
    return ParseLong(GetString(key)).value_or(0);
}

double PlaceholderRemoteConfig::GetDouble(std::string_view key) const {
    return ParseDouble(GetString(key)).value_or(0);
}

std::vector<std::uint8_t> PlaceholderRemoteConfig::GetByteArray(std::string_view key) const {
    const std::string text = GetString(key);
    // The characters become bytes as they stand, with no decoding: "12" gives 49 and 50.
    return {text.begin(), text.end()};
}

}  // namespace zezavedi
