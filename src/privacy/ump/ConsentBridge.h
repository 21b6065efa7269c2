// The way to the UMP consent plug-in, which runs on the Java side. Main thread only.
#pragma once

#include "contracts/privacy/IConsent.h"

namespace zezavedi::privacy {

/// As the plug-in numbers them. It may answer with any other number too.
enum class BridgeConsentStatus { Unknown = 0, NotRequired = 1, RequiredButNotObtained = 2, Obtained = 3 };

/// Each kind of request has one pair of callbacks, either of which may be empty: a second request takes the
/// place of one that is still waiting. They run on the main thread. What the plug-in throws reaches the
/// caller.
class IConsentBridge {
public:
    virtual ~IConsentBridge() = default;

    virtual void RequestConsentInfoUpdate(Action onSuccess, ConsentFormFailure onFailure) = 0;
    /// Succeeds when the form has been dismissed.
    virtual void ShowPrivacyOptionsForm(Action onSuccess, ConsentFormFailure onFailure) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Action onSuccess, ConsentFormFailure onFailure) = 0;

    virtual bool ArePrivacyOptionsRequired() = 0;
    virtual bool CanRequestAds() = 0;
    /// Clears the consent that the plug-in has stored.
    virtual void Reset() = 0;
    virtual void SetTestDevice(bool isTestDevice) = 0;
    virtual bool IsTestDeviceEnabled() = 0;
    virtual BridgeConsentStatus GetConsentStatus() = 0;
};

namespace ConsentBridge {

IConsentBridge& Instance();

}  // namespace ConsentBridge

}  // namespace zezavedi::privacy
