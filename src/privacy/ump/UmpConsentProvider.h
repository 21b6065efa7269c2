// The ads consent of the European consent countries, which the UMP side asks for and keeps. The gate never
// hangs on that side: a failure, a call that throws, or seven seconds without an answer, settles the question
// too.
#pragma once

#include <string_view>

#include "contracts/privacy/IConsent.h"

namespace zezavedi::privacy {

class UmpConsentProvider final : public IWithdrawableConsentProvider, public Owner {
public:
    /// Exists once a consent request has been started.
    static constexpr std::string_view DataKey = "google_consent_data";

    /// The privacy form has not reported in time. It may still do so.
    Event<> OnFormRequestTimeout;

    /// Raised when the UMP flow has settled, whatever the player chose.
    Event<>& OnConsentGiven() override { return _onConsentGiven; }
    /// Never raised.
    Event<>& OnConsentWithdrawn() override { return _onConsentWithdrawn; }
    bool IsConsentGiven() const override;
    bool IsDataInitialized() const override;
    bool IsConsentAnswered() const override { return _isConsentAnswered; }
    zezavedi::ConsentType ConsentType() const override { return zezavedi::ConsentType::Ump; }
    ConsentStatus GetConsentStatus() const override;

    /// A new player is asked nothing before the terms are accepted. Never reports a first launch.
    bool Initialize(bool isTermsFirstLaunch) override;
    void GiveConsent() override;
    /// Only settles the question: consent is changed in the form.
    void WithdrawConsent() override { _isConsentAnswered = true; }
    void ShowConsentForm(Action onFormDismissed, ConsentFormFailure onFailure) override;
    std::string_view ClassName() const override { return "UmpConsentProvider"; }

private:
    void RequestAndShowForm();
    void MakeConsentRequest(Action onSuccess);
    void OnConsentRequestTimeout();
    void ShowFormIfRequired();
    void SaveAndMarkConsentGiven();
    void MarkConsentGiven();
    void ReportFormTimeout() const;

    Event<> _onConsentGiven;
    Event<> _onConsentWithdrawn;
    /// Each owns the time-out of one kind of request; renewing it cancels that time-out and no other.
    Owner _infoTimeout;
    Owner _formTimeout;
    bool _isConsentAnswered = false;
};

}  // namespace zezavedi::privacy
