// The UMP consent plug-in: its two forms, and the answer that it remembers. Outside the European consent
// countries every request succeeds and shows nothing.
#pragma once

#include <functional>
#include <mutex>

#include "sdk/java/JavaValue.h"

namespace zezavedi::device {

class Call;
class Phone;

class UmpPlugin {
public:
    explicit UmpPlugin(Phone& phone);

private:
    enum class Status { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    enum class Form { Consent, PrivacyOptions };

    struct State {
        Status Consent = Status::Unknown;
        bool HasConsented = false;
        bool IsTestDevice = false;
    };

    void UpdateInfo(const Call& call, const sdk::JavaObject& callbacks);
    void LoadAndShow(const Call& call, const sdk::JavaObject& callbacks);
    void ShowPrivacyOptions(const Call& call, const sdk::JavaObject& callbacks);
    void ShowForm(Form form, std::function<void()> onClosed);
    bool CanRequestAds() const;

    State Current() const;
    void Change(const std::function<void(State&)>& change);

    Phone& _phone;
    const bool _isConsentCountry;
    mutable std::mutex _mutex;
    State _state;
};

}  // namespace zezavedi::device
