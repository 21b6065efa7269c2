/*
 * Starts the Facebook SDK, or only reports the activation if it already runs, and passes the ads
 * consent on to it. The constructor chooses the path, and both successful ones end in Finalize,
 * which subscribes to changes of consent and marks the manager ready. A failed start is logged and
 * also ends in readiness, so code that waits for it is not held up.
 */
#include "analytics/facebook/FacebookManager.h"

#include "analytics/Modules.h"
#include "analytics/filters/GroupAndSampleFilter.h"
#include "contracts/debug/IDebugMenuController.h"
#include "contracts/privacy/IConsent.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"
#include "core/util/HandledException.h"
#include "sdk/Installed.h"

namespace zezavedi::analytics {

FacebookManager::FacebookManager(IConsent& consent, IMediator& mediator, IDebugMenuController& testDevice,
                                 GroupAndSampleFilter& filter)
    : _facebook(sdk::Get<sdk::IFacebook>()),
      _consent(consent),
      _mediator(mediator),
      _facebookProvider(mediator, filter) {
    if (_facebook.IsInitialized()) {
        _facebook.ActivateApp();
        Finalize();
    } else {
        Initialize(testDevice.IsEnabled());
    }
}

Task<> FacebookManager::Initialize(bool logging) {
    const Task<> started = _facebook.Init(logging, "en_US");
    co_await started;
    if (!_facebook.IsInitialized()) {
        // Never thrown, only wrapped for the log, so a failed start does not unwind into the
        // caller.
        const FacebookInitFailureException failure("Facebook failed to initialize");
        _mediator.LogException(HandledException(std::make_exception_ptr(failure), {}));
        _isReady = true;
        co_return;
    }
    _facebook.SetAutoLogAppEventsEnabled(_consent.AreTermsAccepted());
    // Comes before Finalize, so that on this path the switches are set by the time IsReady turns
    // true.
    UpdateConsent();
    Finalize();
}

void FacebookManager::Finalize() {
    // May be null, and then there is nothing to subscribe to.
    if (IWithdrawableConsentProvider* const ads = _consent.Ads()) {
        ads->OnConsentWithdrawn().Add(*this, [this] { UpdateConsent(); });
        ads->OnConsentGiven().Add(*this, [this] { UpdateConsent(); });
    }
    _isReady = true;
    _mediator.LogCrashlytics("FB init SUCCESS");
}

void FacebookManager::UpdateConsent() {
    // A missing ads consent counts as a refusal, so both switches go off.
    const bool isGiven = _consent.Ads() != nullptr && _consent.Ads()->IsConsentGiven();
    _facebook.SetAdvertiserTrackingEnabled(isGiven);
    _facebook.SetAdvertiserIDCollectionEnabled(isGiven);
}

ModuleDeclaration DeclareFacebookManager() {
    return Module<FacebookManager, IConsent, IMediator, IDebugMenuController, GroupAndSampleFilter>(
               {.ConfigurationType = &TypeOf<FacebookConfiguration>()})
        .Provides<IFacebookManager>();
}

}  // namespace zezavedi::analytics
