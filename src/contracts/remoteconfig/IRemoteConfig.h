// The settings that the server steers. Modules read them through RemoteConfigExtensions.h. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/description/Description.h"
#include "core/util/time/TimeSpan.h"
#include "engine/base/Event.h"

namespace zezavedi {

/// The order matters: readers compare with less-than.
enum class RemoteConfigStatus {
    Idle,
    SettingDefaults,
    DefaultsSet,
    Fetching,
    FetchingError,
    Activating,
    ActivationError,
    Fetched,
};
ZZ_ENUM(RemoteConfigStatus, Idle, SettingDefaults, DefaultsSet, Fetching, FetchingError, Activating,
        ActivationError, Fetched);

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual std::vector<std::string> Keys() const = 0;
    /// Raised when this launch's fetch has ended, whether well or not. Any thread may listen to it.
    virtual Event<>& OnConfigFetched() = 0;
    /// How old fetched values may be before a fetch goes to the server.
    virtual TimeSpan ConfigCache() const = 0;
    virtual RemoteConfigStatus Status() const = 0;
    /// Whether the defaults are in force.
    bool IsReady() const { return Status() > RemoteConfigStatus::SettingDefaults; }

    /// A key without a value gives false, zero or nothing.
    virtual bool GetBoolean(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual std::vector<std::uint8_t> GetByteArray(std::string_view key) const = 0;
};
ZZ_NAMED(IRemoteConfig);

}  // namespace zezavedi
