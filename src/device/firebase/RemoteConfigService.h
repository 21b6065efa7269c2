// Remote configuration whose server is the profile's "remoteConfig". What it has fetched and activated, and
// when, outlasts the launch.
#pragma once

#include <mutex>

#include "sdk/firebase/RemoteConfig.h"

namespace zezavedi::device {

class Phone;

class RemoteConfigService : public sdk::IFirebaseRemoteConfig {
public:
    explicit RemoteConfigService(Phone& phone);

    Task<> SetDefaultsAsync(Values defaults) override;
    Task<> FetchAsync(std::chrono::seconds cacheDuration) override;
    Task<bool> ActivateAsync() override;
    std::vector<std::string> Keys() const override;
    sdk::ConfigValue GetValue(std::string_view key) const override;
    std::optional<sdk::ConfigInfo> Info() const override;
    sdk::ConfigSettings Settings() const override;

private:
    struct Memory {
        Values Fetched;
        Values Activated;
        /// The epoch until the server has answered.
        Clock::Instant FetchTime;
    };

    /// False when the server had to be asked and could not be reached.
    bool Refresh(std::chrono::seconds cacheDuration);
    void SetStatus(sdk::FetchStatus status);
    void Recall();
    void Remember() const;

    Phone& _phone;
    const Values _offered;
    mutable std::mutex _mutex;
    Values _defaults;
    Memory _memory;
    std::optional<sdk::FetchStatus> _status;
};

}  // namespace zezavedi::device
