// What the player has agreed to: the terms of service, and targeted ads. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "core/bus/MessageType.h"
#include "engine/base/Event.h"

namespace zezavedi {

/// How the consent to targeted ads is gathered.
enum class ConsentType { None, Ump, TargetedAds };
ZZ_ENUM(ConsentType, None, Ump, TargetedAds);

/// Only the UMP provider reports anything but `Unknown`.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
ZZ_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

/// The player's answer on the consent panel. Either answer accepts the terms.
struct ConsentAcceptedEvent : IHistoryTracked {
    bool AcceptTargetedAds = false;
};
ZZ_RECORD(ConsentAcceptedEvent, (IHistoryTracked), (AcceptTargetedAds));

using ConsentFormFailure = std::function<void(const std::string& message)>;

class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    /// For the log and the debug pages.
    virtual std::string_view ClassName() const = 0;
    virtual Event<>& OnConsentGiven() = 0;
    virtual bool IsConsentGiven() const = 0;
    /// Whether a value is stored.
    virtual bool IsDataInitialized() const = 0;
    /// Whether the answer is settled for this launch. The gate before gameplay waits for it.
    virtual bool IsConsentAnswered() const = 0;

    /// Loads the stored state, and answers whether this provider had none. `isTermsFirstLaunch` is that
    /// answer of the terms' provider.
    virtual bool Initialize(bool isTermsFirstLaunch) = 0;
    virtual void GiveConsent() = 0;
    /// Either callback may be empty.
    virtual void ShowConsentForm(Action onFormDismissed, ConsentFormFailure onFailure) = 0;
};

class IWithdrawableConsentProvider : public IConsentProvider {
public:
    virtual Event<>& OnConsentWithdrawn() = 0;
    virtual zezavedi::ConsentType ConsentType() const = 0;
    virtual void WithdrawConsent() = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
};

class IConsent {
public:
    virtual ~IConsent() = default;

    /// Whether the player is in one of the European consent countries.
    virtual bool IsOptInUser() const = 0;
    virtual bool AreTermsAccepted() const = 0;
    /// The consent to targeted ads. Null while the placeholder stands in.
    virtual IWithdrawableConsentProvider* Ads() const = 0;
    /// Shows the privacy form of the ads' provider.
    virtual void ShowConsentForm(Action onFormDismissed = {}, ConsentFormFailure onFailure = {}) = 0;
};
ZZ_NAMED(IConsent);

}  // namespace zezavedi
