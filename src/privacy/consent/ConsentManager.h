// The consent module. It stores the player's answers, and its post-init step lasts until there are answers
// on the terms and on ads: nothing that collects data starts before.
#pragma once

#include <memory>

#include "contracts/privacy/IConsent.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "privacy/consent/ConsentProviders.h"

namespace zezavedi {
class IConfigurationManager;
class IMediator;
struct CoreConfiguration;
}  // namespace zezavedi

namespace zezavedi::privacy {

// Being an Owner, it passes itself along with its event listeners and with the wait in PostInit.
class ConsentManager final : public IConsent, public Owner {
public:
    ConsentManager(IMediator& mediator, IConfigurationManager& configurations);

    Task<> PostInit(CancellationToken token);

    bool IsOptInUser() const override;
    bool AreTermsAccepted() const override { return _terms.IsConsentGiven(); }
    // The manager keeps ownership, so the pointer must not be used after the manager is gone.
    IWithdrawableConsentProvider* Ads() const override { return _ads.get(); }
    void ShowConsentForm(Action onFormDismissed, ConsentFormFailure onFailure) override;

    IConsentProvider& Terms() { return _terms; }
    // A refusal is an answer too: a player who accepts the terms and declines targeted ads may go
    // on.
    bool CanProceedToGameplay() const { return _terms.IsConsentAnswered() && _ads->IsConsentAnswered(); }

private:
    void OnConsentAccepted(const ConsentAcceptedEvent& answer);
    void AcceptTermsAndTargetedAds();
    void AcceptTermsOnly();
    void SubscribeForAnalytics();
    void SendConsentEvent(bool isConsentGiven) const;
    void SendConsentSettingsEvent(bool isConsentGiven) const;
    void Report(std::string_view eventName, bool isConsentGiven) const;
    void ShowLoadingScreen();
    void HideLoadingScreen() const;

    IMediator& _mediator;
    const CoreConfiguration& _config;
    TermsConsentProvider _terms;
    // Made in the constructor by the factory and not replaced afterwards, so pointers from Ads()
    // stay good as long as the manager.
    std::unique_ptr<IWithdrawableConsentProvider> _ads;
    // Empty until a form is first shown and a template for the screen is found.
    Ref<SceneObject> _loadingScreen;
    // The constructor and OnConsentAccepted may both ask for the analytics listeners; this keeps
    // them from being added twice.
    bool _isSubscribedForAnalytics = false;
};
ZZ_MODULE(ConsentManager);

}  // namespace zezavedi::privacy
