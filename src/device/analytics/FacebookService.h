// Stands in for the Facebook SDK. Events go to the journal and no further.
#pragma once

#include <atomic>

#include "sdk/analytics/Facebook.h"

namespace zezavedi::device {

class Phone;

// Init is the only function here with an effect beyond the journal.
class FacebookService : public sdk::IFacebook {
public:
    explicit FacebookService(Phone& phone);

    bool IsInitialized() const override { return _isInitialized; }
    // Completes normally even when the start fails; IsInitialized tells the two apart.
    Task<> Init(bool logging, std::string_view locale) override;
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool isEnabled) override;
    void SetAdvertiserTrackingEnabled(bool isEnabled) override;
    void SetAdvertiserIDCollectionEnabled(bool isEnabled) override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const sdk::JavaMap& parameters) override;
    void LogPurchase(std::string_view amount, std::string_view currency,
                     const sdk::JavaMap& parameters) override;

private:
    Phone& _phone;
    // Atomic because Init's answer sets it on the phone's thread while other threads may be
    // reading it.
    std::atomic<bool> _isInitialized;
};

}  // namespace zezavedi::device
