// Stands in for Firebase Analytics. Events go to the journal and no further.
#pragma once

#include "sdk/firebase/Analytics.h"

namespace zezavedi::device {

class Phone;

// Each setter only journals its value; nothing is kept here or changes a later call.
class AnalyticsService : public sdk::IFirebaseAnalytics {
public:
    explicit AnalyticsService(Phone& phone);

    void SetAnalyticsCollectionEnabled(bool isEnabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    void SetSessionTimeoutDuration(std::chrono::milliseconds duration) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const std::vector<sdk::FirebaseParameter>& parameters) override;
    Task<std::string> GetAnalyticsInstanceIdAsync() override;

private:
    Phone& _phone;
    // Never changes after construction, so an answer can read it without a lock.
    const std::string _instanceId;
};

}  // namespace zezavedi::device
