// The Facebook SDK's app events.
#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "sdk/java/JavaValue.h"

namespace zezavedi::sdk {

class IFacebook {
public:
    virtual ~IFacebook() = default;

    virtual bool IsInitialized() const = 0;
    /// Takes the application id, the client token and the flags from the SDK's own settings. The task ends
    /// either way, and `IsInitialized` tells which.
    virtual Task<> Init(bool logging, std::string_view locale) = 0;
    virtual void ActivateApp() = 0;

    virtual void SetAutoLogAppEventsEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool isEnabled) = 0;

    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const JavaMap& parameters) = 0;
    /// The amount is an exact decimal number in text, such as "0.25", which the SDK reads as a decimal: a
    /// binary float would round it.
    virtual void LogPurchase(std::string_view amount, std::string_view currency,
                             const JavaMap& parameters) = 0;
};

}  // namespace zezavedi::sdk
