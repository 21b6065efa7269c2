// Stands in for the consent module, as if the player had accepted everything.
#pragma once

#include "contracts/privacy/IConsent.h"
#include "core/bus/IMediator.h"

namespace zezavedi {

class PlaceholderConsent : public IConsent {
public:
    explicit PlaceholderConsent(IMediator& mediator) : _mediator(mediator) {}

    void PostInit() { _mediator.Send(ConsentAcceptedEvent{.AcceptTargetedAds = true}); }

    bool IsOptInUser() const override { return true; }
    bool AreTermsAccepted() const override { return true; }
    IWithdrawableConsentProvider* Ads() const override { return nullptr; }
    void ShowConsentForm(Action, ConsentFormFailure) override {}

private:
    IMediator& _mediator;
};
ZZ_MODULE(PlaceholderConsent);

}  // namespace zezavedi
