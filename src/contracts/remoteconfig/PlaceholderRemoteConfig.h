// Remote configuration without a server: it answers from the in-app defaults, and never fetches.
#pragma once

#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/description/Containers.h"

namespace zezavedi {

// Keeps its own copy of the defaults, taken at construction, and reads from nothing else
// afterwards. Its status never moves, so whoever waits for a fetch sees the same state throughout.
class IConfigurationManager;

class PlaceholderRemoteConfig : public IRemoteConfig {
public:
    explicit PlaceholderRemoteConfig(const IConfigurationManager& configurations);

    // Empty even when there are defaults, which can still be read by key.
    std::vector<std::string> Keys() const override { return {}; }
    Event<>& OnConfigFetched() override { return _onConfigFetched; }
    TimeSpan ConfigCache() const override { return {}; }
    // Above `SettingDefaults`, so `IsReady` holds, but below `Fetched`, so `ExecuteWhenReady`
    // hooks its method instead of calling it.
    RemoteConfigStatus Status() const override { return RemoteConfigStatus::DefaultsSet; }

    bool GetBoolean(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    std::vector<std::uint8_t> GetByteArray(std::string_view key) const override;

private:
    OrderedMap<std::string, std::string> _defaults;
    Event<> _onConfigFetched;
};
ZZ_MODULE(PlaceholderRemoteConfig);

}  // namespace zezavedi
