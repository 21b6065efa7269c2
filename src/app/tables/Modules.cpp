// Every module, by name. The order decides who owns an interface that several provide. A module may join
// only when all that it depends on is here, since one unregistered dependency ends the start-up.
#include "ads/Modules.h"

#include "analytics/Modules.h"
#include "app/tables/Tables.h"
#include "contracts/Modules.h"
#include "contracts/Placeholders.h"
#include "core/Modules.h"
#include "debug/Modules.h"
#include "engagement/Modules.h"
#include "native/Modules.h"
#include "privacy/Modules.h"

namespace zezavedi::app {

// The entries are sorted by name without "Declare" and the namespace, capitals before small
// letters, which is why AdVisibilityBanManager precedes Ads. Placeholders are sorted in with the
// rest and do not all come last: DeclareAds stands before DeclarePlaceholderAds, but DeclareVantor
// stands after DeclarePlaceholderVantor. Because position bears on who owns a shared interface,
// renaming a module and moving its line to suit, or regrouping the placeholders, can change which
// one serves. AddLoadHooks passes the list to GlobalTypeCache before it adds any hook, so the
// table must not rely on anything that a load phase sets up.
std::vector<ModuleDeclaration> ModuleTable() {
    return {
        ads::DeclareAdVisibilityBanManager(),
        ads::DeclareAds(),
        ads::DeclareAdsAnalytics(),
        ads::DeclareAdsCrashlyticsKeysHandler(),
        ads::DeclareAdsStats(),
        ads::DeclareAdsStatsMigrator(),
        DeclareAnrWatchCatController(),
        engagement::DeclareAppRatingModule(),
        analytics::DeclareAppsFlyerManager(),
        analytics::DeclareAppsflyerRemoteConfigMediator(),
        privacy::DeclareAtt(),
        ads::DeclareBannerHeightProvider(),
        analytics::DeclareBreadcrumbsController(),
        DeclareCanProceedToGameplayModule(),
        privacy::DeclareConsentManager(),
        engagement::DeclareCrossPromo(),
        analytics::DeclareCustomEventLib(),
        DeclareDebugConsoleModule(),
        DeclareDebugMenuModule(),
        privacy::DeclareDeleteAccountManager(),
        DeclareEngineEventsTrackerModule(),
        analytics::DeclareFacebookManager(),
        analytics::DeclareFirebaseAnalytics(),
        analytics::DeclareFirebaseCore(),
        analytics::DeclareFirebaseCrashlytics(),
        analytics::DeclareFirebaseInstallations(),
        analytics::DeclareGroupAndSampleFilter(),
        analytics::DeclareGroupFiltering(),
        engagement::DeclareInAppUpdateController(),
        DeclareInitializerModule(),
        analytics::DeclareInstallationInfo(),
        engagement::DeclareLocalNotifications(),
        ads::DeclareMediationManager(),
        DeclareMediator(),
        engagement::DeclareNativeSharing(),
        ads::DeclarePaidEventsAggregatorController(),
        privacy::DeclarePersonalizedAdsReminder(),
        DeclarePlaceholderAds(),
        DeclarePlaceholderAppRating(),
        DeclarePlaceholderAppsFlyerManager(),
        DeclarePlaceholderAtt(),
        DeclarePlaceholderBannerHeightProvider(),
        DeclarePlaceholderConsent(),
        DeclarePlaceholderCrossPromo(),
        DeclarePlaceholderCustomEventsLib(),
        DeclarePlaceholderCustomerSupport(),
        DeclarePlaceholderDeleteAccount(),
        DeclarePlaceholderFacebook(),
        DeclarePlaceholderFirebaseCore(),
        DeclarePlaceholderLocalNotifications(),
        DeclarePlaceholderPersonalizedAdsReminder(),
        DeclarePlaceholderRemoteConfig(),
        DeclarePlaceholderShareManager(),
        DeclarePlaceholderStatusBar(),
        DeclarePlaceholderVantor(),
        analytics::DeclareRemoteConfig(),
        analytics::DeclareRemoteConfigVariation(),
        analytics::DeclareSampleFiltering(),
        engagement::DeclareShareManager(),
        DeclareStartupModule(),
        DeclareStatusBar(),
        DeclareTestDevice(),
        engagement::DeclareUserDistractionsModule(),
        analytics::DeclareVantor(),
        analytics::DeclareVantorGeneralAdapter(),
        analytics::DeclareVantorHollinEventBridge(),
        engagement::DeclareZenDeskManager(),
    };
}

}  // namespace zezavedi::app
