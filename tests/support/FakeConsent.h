// A consent service, and its provider for ads, whose answers are in the test's hands.
#pragma once

#include "contracts/privacy/IConsent.h"

namespace zezavedi::test {

// Keeps consent as plain fields that a test sets, and acts as its own provider for ads.
// `GiveConsent` and `WithdrawConsent` change `IsGiven` before they raise their event, so a
// listener that asks at once gets the new answer. They raise it even if nothing changed, and they
// leave `Status` alone.
class FakeConsent : public IConsent, public IWithdrawableConsentProvider {
public:
    void GiveConsent() override {
        IsGiven = true;
        _onGiven.Raise();
    }

    void WithdrawConsent() override {
        IsGiven = false;
        _onWithdrawn.Raise();
    }

    Event<>& OnConsentGiven() override { return _onGiven; }
    Event<>& OnConsentWithdrawn() override { return _onWithdrawn; }

    bool TermsAccepted = true;
    bool IsGiven = false;
    ConsentStatus Status = ConsentStatus::Unknown;
    // The method `ConsentType` hides the type of that name inside the class, hence the qualified
    // name.
    zezavedi::ConsentType Regime = ConsentType::Ump;
    int FormsShown = 0;

private:
    bool IsOptInUser() const override { return false; }
    bool AreTermsAccepted() const override { return TermsAccepted; }
    IWithdrawableConsentProvider* Ads() const override { return const_cast<FakeConsent*>(this); }
    // Calls neither callback; the form is only counted.
    void ShowConsentForm(Action, ConsentFormFailure) override { ++FormsShown; }

    std::string_view ClassName() const override { return "FakeConsent"; }
    bool IsConsentGiven() const override { return IsGiven; }
    ConsentStatus GetConsentStatus() const override { return Status; }
    bool IsDataInitialized() const override { return true; }
    bool IsConsentAnswered() const override { return true; }
    bool Initialize(bool) override { return false; }
    zezavedi::ConsentType ConsentType() const override { return Regime; }

    Event<> _onGiven;
    Event<> _onWithdrawn;
};

}  // namespace zezavedi::test
