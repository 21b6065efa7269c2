// The consents that the game stores itself, each as 1 or 0 under a key of the preferences.
#pragma once

#include <string_view>

#include "contracts/privacy/IConsent.h"

namespace zezavedi::privacy {

/// One such answer. It is given when the player said yes, and answered when it is settled for this launch.
class StoredConsent {
public:
    explicit StoredConsent(std::string_view key) : _key(key) {}

    bool Exists() const;
    bool IsGiven() const { return _given; }
    bool IsAnswered() const { return _answered; }

    /// A player who has accepted the terms before is not asked again, even if nothing is stored here.
    void Load(bool isTermsFirstLaunch);
    void Answer(bool given);
    void Save() const;

private:
    std::string_view _key;
    bool _given = false;
    bool _answered = false;
};

template <class Interface>
class AConsentProvider : public Interface {
public:
    Event<>& OnConsentGiven() override { return _onConsentGiven; }
    bool IsConsentGiven() const override { return Consent.IsGiven(); }
    bool IsDataInitialized() const override { return Consent.Exists(); }
    bool IsConsentAnswered() const override { return Consent.IsAnswered(); }

    void GiveConsent() override {
        if (!Consent.IsGiven()) {
            Consent.Answer(true);
            _onConsentGiven.Raise();
        }
    }

    /// There is no form, so neither callback is ever called.
    void ShowConsentForm(Action /*onFormDismissed*/, ConsentFormFailure /*onFailure*/) override {}
    void Save() const { Consent.Save(); }

protected:
    explicit AConsentProvider(std::string_view key) : Consent(key) {}

    StoredConsent Consent;

private:
    Event<> _onConsentGiven;
};

class TermsConsentProvider final : public AConsentProvider<IConsentProvider> {
public:
    static constexpr std::string_view DataKey = "consent3_terms";

    TermsConsentProvider() : AConsentProvider(DataKey) {}

    bool Initialize(bool isTermsFirstLaunch) override;
    std::string_view ClassName() const override { return "TermsConsentProvider"; }
};

class ATargetedAdsConsentProvider : public AConsentProvider<IWithdrawableConsentProvider> {
public:
    static constexpr std::string_view DataKey = "targeted_ads";

    bool Initialize(bool isTermsFirstLaunch) override;
    Event<>& OnConsentWithdrawn() override { return _onConsentWithdrawn; }
    zezavedi::ConsentType ConsentType() const override { return zezavedi::ConsentType::TargetedAds; }
    /// Stores and reports the refusal each time, also when it is no change.
    void WithdrawConsent() override;
    ConsentStatus GetConsentStatus() const override { return ConsentStatus::Unknown; }

protected:
    ATargetedAdsConsentProvider() : AConsentProvider(DataKey) {}

private:
    /// Not run in the launch that takes over an older answer.
    virtual void OnAfterInitialization(bool isFirstLaunch) = 0;

    Event<> _onConsentWithdrawn;
};

/// Gives the UMP side the chance, at every launch, to show a form if it wants one.
class ATargetedAdsWithRequestConsentProvider : public ATargetedAdsConsentProvider {
protected:
    void OnAfterInitialization(bool isFirstLaunch) override;
};

/// Targeted ads are off until the player accepts them.
class OptInWithRequestConsentProvider final : public ATargetedAdsWithRequestConsentProvider {
public:
    std::string_view ClassName() const override { return "OptInWithRequestConsentProvider"; }
};

/// Targeted ads are on until the player turns them off.
class OptOutWithRequestConsentProvider final : public ATargetedAdsWithRequestConsentProvider {
    std::string_view ClassName() const override { return "OptOutWithRequestConsentProvider"; }
    void OnAfterInitialization(bool isFirstLaunch) override;
};

/// The stored answer and nothing else, for the debug pages.
class ConcreteWithdrawableConsentProvider final : public ATargetedAdsConsentProvider {
    std::string_view ClassName() const override { return "ConcreteWithdrawableConsentProvider"; }
    void OnAfterInitialization(bool /*isFirstLaunch*/) override {}
};

}  // namespace zezavedi::privacy
