// Starts Firebase Analytics once the player has answered the consent questions. Until then the SDK hears
// nothing.
#pragma once

#include <optional>
#include <string>

#include "analytics/firebase/FirebaseProvider.h"

namespace zezavedi {
class IConfigurationManager;
class IConsent;
class IFirebaseCore;
}  // namespace zezavedi

namespace zezavedi::analytics {

class FirebaseAnalytics : public Owner {
public:
    FirebaseAnalytics(IConsent& consentManager, IConfigurationManager& configurations, IMediator& mediator,
                      ads::MediationManager& mediationManager, ads::AdsStats& stats,
                      GroupAndSampleFilter& filter, IFirebaseCore& core);

    void PostInit();

private:
    void IdentifyUser() const;
    Task<> OfferInstanceId();

    IConsent& _consentManager;
    IMediator& _mediator;
    ads::MediationManager& _mediationManager;
    ads::AdsStats& _stats;
    GroupAndSampleFilter& _filter;
    sdk::IFirebaseAnalytics& _firebase;
    std::optional<FirebaseProvider> _firebaseProvider;
};
ZZ_MODULE(FirebaseAnalytics);

}  // namespace zezavedi::analytics
