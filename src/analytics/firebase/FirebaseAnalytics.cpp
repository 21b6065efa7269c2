/*
 * Sets up the Firebase SDK and then starts the provider that feeds it. PostInit first decides on
 * collection and names the user, then builds the provider, whose constructor replays the bus's
 * history, and at last asks for the instance id, which other modules can request over the bus.
 */
#include "analytics/firebase/FirebaseAnalytics.h"

#include "ads/mediation/MediationManager.h"
#include "ads/stats/AdsStats.h"
#include "analytics/Modules.h"
#include "analytics/filters/GroupAndSampleFilter.h"
#include "analytics/providers/Config.h"
#include "contracts/analytics/Firebase.h"
#include "contracts/privacy/ConsentUtilities.h"
#include "contracts/privacy/IConsent.h"
#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "native/device/Native.h"
#include "sdk/Installed.h"

namespace zezavedi::analytics {

FirebaseAnalytics::FirebaseAnalytics(IConsent& consentManager, IConfigurationManager& /*configurations*/,
                                     IMediator& mediator, ads::MediationManager& mediationManager,
                                     ads::AdsStats& stats, GroupAndSampleFilter& filter,
                                     IFirebaseCore& /*core*/)
    : _consentManager(consentManager),
      _mediator(mediator),
      _mediationManager(mediationManager),
      _stats(stats),
      _filter(filter),
      _firebase(sdk::Get<sdk::IFirebaseAnalytics>()) {}

void FirebaseAnalytics::PostInit() {
    const UserProperty signUp{.Name = "sign_up_method", .Value = "Google"};
    // Either ground is enough. This comes before the provider exists, so the setting is in place
    // when the replay starts.
    _firebase.SetAnalyticsCollectionEnabled(_consentManager.AreTermsAccepted() ||
                                            ConsentUtilities::IsAmericanUser(Native::CountryCode()));
    _firebase.SetUserProperty(signUp.Name, signUp.Value);
    IdentifyUser();

    // Said again after the replay, so that nothing replayed overrides it.
    _firebaseProvider.emplace(_mediator, _mediationManager, _stats, _filter);
    // Goes through the provider's validator this time. The name's 14 characters and the value's 6
    // are within the limits of 24 and 36, so both pass uncut.
    _firebaseProvider->SetUserProperty(signUp);
    IdentifyUser();

    // Not awaited, so PostInit doesn't wait for the id.
    OfferInstanceId();
}

void FirebaseAnalytics::IdentifyUser() const {
    _firebase.SetUserId(CoreConfiguration::DeviceId());
    _firebase.SetSessionTimeoutDuration(Config::SessionTimeoutDuration);
}

Task<> FirebaseAnalytics::OfferInstanceId() {
    FirebaseAnalyticsData data;
    try {
        const Task<std::string> request = _firebase.GetAnalyticsInstanceIdAsync();
        data.AnalyticsId = co_await request;
    } catch (const sdk::FirebaseException&) {
        // The empty id tells those who ask to try again at the next launch.
    }
    // Reached after success and after a FirebaseException alike; another exception leaves no
    // response registered. The lambda carries its own copy of the data, since the local one is
    // gone once this coroutine has ended.
    _mediator.RegisterResponse<FirebaseAnalyticsData>(*this, [data] { return data; });
}

ModuleDeclaration DeclareFirebaseAnalytics() {
    return Module<FirebaseAnalytics, IConsent, IConfigurationManager, IMediator, ads::MediationManager,
                  ads::AdsStats, GroupAndSampleFilter, IFirebaseCore>(
               {.ConfigurationType = &TypeOf<FirebaseConfiguration>()})
        .PostInit<IConsent>(&FirebaseAnalytics::PostInit);
}

}  // namespace zezavedi::analytics
