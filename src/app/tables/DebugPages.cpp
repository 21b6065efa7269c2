// Every page of the debug menu, in the order of its tab: the two with an order of their own, then the rest by
// class name. A page may join only when all that it needs is in the table of modules.
#include "debug/DebugPages.h"

#include "ads/DebugPages.h"
#include "analytics/DebugPages.h"
#include "app/tables/Tables.h"
#include "engagement/DebugPages.h"
#include "privacy/DebugPages.h"

namespace zezavedi::app {

std::vector<DebugPageRegistration> DebugPageTable() {
    return {
        ads::DeclareAdsDebugPage(),
        engagement::DeclareAppRatingDebugMenu(),
        privacy::DeclareAttDebugMenu(),
        privacy::DeclareConsentDebugMenu(),
        analytics::DeclareFirebaseCrashlyticsDebugPage(),
        engagement::DeclareInAppUpdateDebugPage(),
        engagement::DeclareLocalNotificationsDebugMenu(),
        ads::DeclarePaidEventsAggregatorDebugPage(),
        privacy::DeclarePersonalizedAdsDebugPage(),
        analytics::DeclareRemoteConfigDebugPage(),
        privacy::DeclareUmpConsentDebugPage(),
        analytics::DeclareVantorDebugPage(),
    };
}

}  // namespace zezavedi::app
