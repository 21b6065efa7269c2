// Hands the bus's user properties, events and ad payments to Firebase: first those that the bus still
// remembers, and then each as it comes.
#pragma once

#include "analytics/firebase/FirebaseDataValidator.h"
#include "engine/base/Owner.h"

namespace zezavedi {
struct AdPaid;
}

namespace zezavedi::ads {
class AdsStats;
class MediationManager;
}  // namespace zezavedi::ads

namespace zezavedi::analytics {

class GroupAndSampleFilter;

class FirebaseProvider : public Owner {
public:
    FirebaseProvider(IMediator& mediator, const ads::MediationManager& mediationManager,
                     const ads::AdsStats& stats, const GroupAndSampleFilter& filter);

    void SetUserProperty(const UserProperty& property);

private:
    void OnEventReceived(const AnalyticsEvent& event);
    void OnAdPaid(const AdPaid& paid);

    sdk::IFirebaseAnalytics& _firebase;
    const ads::MediationManager& _mediationManager;
    const ads::AdsStats& _stats;
    const GroupAndSampleFilter& _filter;
    FirebaseDataValidator _validator;
};

}  // namespace zezavedi::analytics
