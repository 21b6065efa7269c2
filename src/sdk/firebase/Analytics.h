// Firebase Analytics.
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/async/Task.h"

namespace zezavedi::sdk {

// Can also be caught as std::runtime_error, so a handler for this type must come before one for
// the base.
class FirebaseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FirebaseParameter {
    std::string Name;
    // Holds exactly one of the three kinds, and a default-made parameter holds an empty string.
    std::variant<std::string, std::int64_t, double> Value;
};

class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;

    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    // Coarser durations convert by themselves: std::chrono::minutes(30) arrives as 1,800,000
    // milliseconds.
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds duration) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    // The vector keeps the order given and does not itself prevent repeated names.
    virtual void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) = 0;
    /// Fails with a `FirebaseException` when the service has none to give.
    virtual Task<std::string> GetAnalyticsInstanceIdAsync() = 0;
};

}  // namespace zezavedi::sdk
