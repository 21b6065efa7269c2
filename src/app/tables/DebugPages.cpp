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
        DeclareMainPage(),
        DeclareInfoPage(),
        ads::DeclareAdsDebugPage(),
        analytics::DeclareAnalyticsDebugPage(),
        DeclareAnrWatchCatDebugPage(),
        engagement::DeclareAppRatingDebugMenu(),
        privacy::DeclareAttDebugMenu(),
        DeclareConfigurationsDebugPage(),
        privacy::DeclareConsentDebugMenu(),
        engagement::DeclareCrossPromoDebugMenu(),
        analytics::DeclareCustomEventLibDebugMenu(),
        DeclareDebugConsoleDebugMenuPage(),
        DeclareDeviceAppsDebugPage(),
        analytics::DeclareFirebaseCrashlyticsDebugPage(),
        analytics::DeclareFirebaseInstallationsDebugPage(),
        engagement::DeclareInAppUpdateDebugPage(),
        analytics::DeclareInstallationInfoDebugPage(),
        DeclareLoadedAssembliesDebugPage(),
        DeclareLoadedClassesDebugPage(),
        DeclareLocalizationControllerDebugMenu(),
        engagement::DeclareLocalNotificationsDebugMenu(),
        DeclareMediatorDebugPage(),
        DeclareNativePopupsDebugPage(),
        DeclareNativeUtilsDebugMenu(),
        ads::DeclarePaidEventsAggregatorDebugPage(),
        privacy::DeclarePersonalizedAdsDebugPage(),
        analytics::DeclareRemoteConfigDebugPage(),
        DeclareSafeAreaPage(),
        engagement::DeclareSharingDebugMenu(),
        DeclareStatusBarDebugPage(),
        privacy::DeclareUmpConsentDebugPage(),
        engagement::DeclareUserDistractionsDebugPage(),
        analytics::DeclareVantorDebugPage(),
    };
}

}  // namespace zezavedi::app
