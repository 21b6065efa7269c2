// The remote-configuration service. Values that it has fetched count only once they have been activated.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/runtime/Time.h"

namespace zezavedi::sdk {

/// `Static` is the source of a key that has neither a remote nor a default value.
enum class ValueSource { Static, Remote, Default };

/// A text and its readings. One that the text does not allow is false or zero.
struct ConfigValue {
    ValueSource Source = ValueSource::Static;
    std::string StringValue;
    bool BooleanValue = false;
    std::int64_t LongValue = 0;
    double DoubleValue = 0;
};

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error };

struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    /// When the server last answered.
    Clock::Instant FetchTime;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::None;
    Clock::Instant ThrottledEndTime;
};

struct ConfigSettings {
    std::chrono::milliseconds FetchTimeout{};
    std::chrono::milliseconds MinimumFetchInterval{};
};

class IFirebaseRemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~IFirebaseRemoteConfig() = default;

    virtual Task<> SetDefaultsAsync(Values defaults) = 0;
    /// Asks the server, unless its last answer is younger than the cache duration.
    virtual Task<> FetchAsync(std::chrono::seconds cacheDuration) = 0;
    /// Answers whether that changed any value.
    virtual Task<bool> ActivateAsync() = 0;

    /// Those of the defaults and of the activated values.
    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
    /// Nothing before the launch's first fetch.
    virtual std::optional<ConfigInfo> Info() const = 0;
    virtual ConfigSettings Settings() const = 0;
};

}  // namespace zezavedi::sdk
