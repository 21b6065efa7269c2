/*
 * Ties the consents to the terms and to targeted ads to the rest of the game. The constructor sets
 * up both providers and then listens for the player's answer; PostInit waits until both consents
 * are answered. An accepted event is stored in both providers and, for the first answer, reported
 * to analytics. Later changes to the ads consent are reported through listeners on the ads
 * provider. A loading screen covers the time in which a consent form is being fetched and shown.
 */
#include "privacy/consent/ConsentManager.h"

#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/privacy/ConsentUtilities.h"
#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "engine/scene/Template.h"
#include "native/device/Native.h"
#include "privacy/Modules.h"
#include "privacy/WaitForAnswer.h"
#include "privacy/consent/ConsentProviderFactory.h"
#include "privacy/ump/UmpConsentProvider.h"

namespace zezavedi::privacy {
namespace {

constexpr std::string_view ConsentEventName = "qv_targeted_ads";
constexpr std::string_view ConsentSettingsEventName = "qv_targeted_ads_settings";

}  // namespace

ConsentManager::ConsentManager(IMediator& mediator, IConfigurationManager& configurations)
    : _mediator(mediator), _config(configurations.Get<CoreConfiguration>()) {
    // The terms go first, because the ads provider needs to know whether this is their first
    // launch.
    const bool isTermsFirstLaunch = _terms.Initialize(false);
    _ads = ConsentProviderFactory::CreateConsentProvider();
    // Only the UMP provider has this event. The listener is added before Initialize, so a timeout
    // raised from there on takes the loading screen down.
    if (auto* ump = dynamic_cast<UmpConsentProvider*>(_ads.get())) {
        ump->OnFormRequestTimeout.Add(*this, [this] { HideLoadingScreen(); });
    }
    const bool isAdsFirstLaunch = _ads->Initialize(isTermsFirstLaunch);
    _mediator.InvokeOrListen<ConsentAcceptedEvent>(*this, &ConsentManager::OnConsentAccepted);
    // In a first launch the listeners wait until OnConsentAccepted has stored the answer.
    // Otherwise that first answer would also be reported as a change of settings.
    if (!isAdsFirstLaunch) {
        SubscribeForAnalytics();
    }
}

Task<> ConsentManager::PostInit(CancellationToken token) {
    const auto isAnswered = [this] { return CanProceedToGameplay(); };
    return WaitForAnswer(*this, isAnswered, std::move(token));
}

bool ConsentManager::IsOptInUser() const {
    return ConsentUtilities::IsEuropeanUser(Native::CountryCode());
}

void ConsentManager::ShowConsentForm(Action onFormDismissed, ConsentFormFailure onFailure) {
    // Wraps either kind of callback, whatever its arguments. The loading screen goes away before
    // the callback runs, and also when the callback is empty.
    const auto afterHiding = [this](auto callback) {
        return [this, callback](const auto&... arguments) {
            HideLoadingScreen();
            if (callback) {
                callback(arguments...);
            }
        };
    };
    // Comes before the request, so that a callback which arrives at once still finds the screen to
    // hide.
    ShowLoadingScreen();
    _ads->ShowConsentForm(afterHiding(std::move(onFormDismissed)), afterHiding(std::move(onFailure)));
}

void ConsentManager::OnConsentAccepted(const ConsentAcceptedEvent& answer) {
    // Must be asked before the answers are stored below, since storing the terms makes this true.
    // So this event goes out for the first answer, and a repeated one sends none.
    if (!_terms.IsDataInitialized()) {
        SendConsentEvent(answer.AcceptTargetedAds);
    }
    if (answer.AcceptTargetedAds) {
        AcceptTermsAndTargetedAds();
    } else {
        AcceptTermsOnly();
    }
    SubscribeForAnalytics();
}

void ConsentManager::AcceptTermsAndTargetedAds() {
    _ads->GiveConsent();
    _terms.GiveConsent();
}

void ConsentManager::AcceptTermsOnly() {
    _terms.GiveConsent();
    _ads->WithdrawConsent();
}

void ConsentManager::SubscribeForAnalytics() {
    // The flag is set only for opt-in users, as the left side is tested first. Further calls add
    // no listeners, so a change is not reported twice.
    if (IsOptInUser() && !std::exchange(_isSubscribedForAnalytics, true)) {
        _ads->OnConsentGiven().Add(*this, [this] { SendConsentSettingsEvent(true); });
        _ads->OnConsentWithdrawn().Add(*this, [this] { SendConsentSettingsEvent(false); });
    }
}

void ConsentManager::SendConsentEvent(bool isConsentGiven) const {
    Report(ConsentEventName, isConsentGiven);
}

void ConsentManager::SendConsentSettingsEvent(bool isConsentGiven) const {
    Report(ConsentSettingsEventName, isConsentGiven);
}

void ConsentManager::Report(std::string_view eventName, bool isConsentGiven) const {
    const QvParameter type("type", isConsentGiven ? "consent" : "no_consent");
    _mediator.Send(AnalyticsEvent(std::string(eventName), TargetProviders::Firebase, {type}));
}

void ConsentManager::ShowLoadingScreen() {
    // The screen is made on first use and kept for later forms. If no template is found, nothing
    // shows and hiding does nothing.
    if (_loadingScreen) {
        _loadingScreen->SetActive(true);
    } else if (const Template source = Templates::Find(_config.LoadingScreenTemplate)) {
        _loadingScreen = Instantiate(source);
    }
}

void ConsentManager::HideLoadingScreen() const {
    if (_loadingScreen) {
        _loadingScreen->SetActive(false);
    }
}

ModuleDeclaration DeclareConsentManager() {
    return Module<ConsentManager, IMediator, IConfigurationManager>().Provides<IConsent>().PostInit<>(
        &ConsentManager::PostInit);
}

}  // namespace zezavedi::privacy
