/*
 * Describes to the start-up each module that stands in for a service: the class to build, the
 * modules it depends on, the interface it provides and the attribute that marks it as a
 * placeholder. Each declaration uses one of two attributes: WhenAbsent names no configuration,
 * while WhenDisabled names the configuration type of the service being replaced. Code that asks
 * for an interface such as IAds can thus be given an object even when the real service is off. A
 * new placeholder needs a function here, its line in the header and an entry in the table that
 * collects them.
 */
#include "contracts/Placeholders.h"

#include "contracts/ads/AdsConfiguration.h"
#include "contracts/ads/PlaceholderAds.h"
#include "contracts/ads/PlaceholderBannerHeightProvider.h"
#include "contracts/analytics/AppsFlyer.h"
#include "contracts/analytics/Facebook.h"
#include "contracts/analytics/Firebase.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "contracts/analytics/Vantor.h"
#include "contracts/engagement/AppRatingConfiguration.h"
#include "contracts/engagement/CrossPromoConfiguration.h"
#include "contracts/engagement/CustomerSupportConfiguration.h"
#include "contracts/engagement/IAppRating.h"
#include "contracts/engagement/ICrossPromo.h"
#include "contracts/engagement/ICustomerSupport.h"
#include "contracts/engagement/ILocalNotifications.h"
#include "contracts/engagement/IShareManager.h"
#include "contracts/engagement/NotificationsConfiguration.h"
#include "contracts/engagement/ShareConfiguration.h"
#include "contracts/privacy/IAtt.h"
#include "contracts/privacy/IDeleteAccount.h"
#include "contracts/privacy/IPersonalizedAdsReminder.h"
#include "contracts/privacy/PlaceholderConsent.h"
#include "contracts/remoteconfig/PlaceholderRemoteConfig.h"
#include "contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "contracts/statusbar/StatusBarConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"

namespace zezavedi {
namespace {

// ConfigurationType keeps its default here, so the placeholder flag is all that the attribute
// says.
constexpr ModuleAttribute WhenAbsent{.IsPlaceholderModule = true};

// Ties a placeholder to the configuration of the service it replaces. The type must be spelled out
// at the call, as in WhenDisabled<AdsConfiguration>(), because there is no parameter to deduce it
// from.
template <class Configuration>
ModuleAttribute WhenDisabled() {
    // Only the address of the type description is stored, so the description has to outlive the
    // attribute.
    return {.IsPlaceholderModule = true, .ConfigurationType = &TypeOf<Configuration>()};
}

}  // namespace

ModuleDeclaration DeclarePlaceholderAds() {
    return Module<PlaceholderAds>(WhenDisabled<AdsConfiguration>()).Provides<IAds>();
}

ModuleDeclaration DeclarePlaceholderAppRating() {
    return Module<PlaceholderAppRating>(WhenDisabled<AppRatingConfiguration>()).Provides<IAppRating>();
}

ModuleDeclaration DeclarePlaceholderAppsFlyerManager() {
    // Declared without Provides, like the status bar and Vantor placeholders below, so it is
    // registered under no interface.
    return Module<PlaceholderAppsFlyerManager>(WhenDisabled<AppsFlyerConfiguration>());
}

ModuleDeclaration DeclarePlaceholderAtt() {
    // The member pointer is only recorded here; the call is left to the start-up, once there is an
    // instance.
    return Module<PlaceholderAtt>(WhenAbsent).Provides<IAtt>().PostInit(&PlaceholderAtt::PostInit);
}

ModuleDeclaration DeclarePlaceholderBannerHeightProvider() {
    return Module<PlaceholderBannerHeightProvider, IMediator>(WhenDisabled<AdsConfiguration>())
        .Provides<IBannerHeightProvider>();
}

ModuleDeclaration DeclarePlaceholderConsent() {
    return Module<PlaceholderConsent, IMediator>(WhenAbsent)
        .Provides<IConsent>()
        .PostInit(&PlaceholderConsent::PostInit);
}

ModuleDeclaration DeclarePlaceholderCrossPromo() {
    return Module<PlaceholderCrossPromo>(WhenDisabled<CrossPromoConfiguration>()).Provides<ICrossPromo>();
}

ModuleDeclaration DeclarePlaceholderCustomEventsLib() {
    return Module<PlaceholderCustomEventsLib>(WhenAbsent).Provides<ICustomEventLib>();
}

ModuleDeclaration DeclarePlaceholderCustomerSupport() {
    return Module<PlaceholderCustomerSupport>(WhenDisabled<CustomerSupportConfiguration>())
        .Provides<ICustomerSupport>();
}

ModuleDeclaration DeclarePlaceholderDeleteAccount() {
    return Module<PlaceholderDeleteAccount>(WhenAbsent).Provides<IDeleteAccount>();
}

ModuleDeclaration DeclarePlaceholderFacebook() {
    return Module<PlaceholderFacebook>(WhenDisabled<FacebookConfiguration>()).Provides<IFacebookManager>();
}

ModuleDeclaration DeclarePlaceholderFirebaseCore() {
    return Module<PlaceholderFirebaseCore>(WhenDisabled<FirebaseConfiguration>()).Provides<IFirebaseCore>();
}

ModuleDeclaration DeclarePlaceholderLocalNotifications() {
    return Module<PlaceholderLocalNotifications>(WhenDisabled<NotificationsConfiguration>())
        .Provides<ILocalNotifications>();
}

ModuleDeclaration DeclarePlaceholderPersonalizedAdsReminder() {
    return Module<PlaceholderPersonalizedAdsReminder>(WhenAbsent).Provides<IPersonalizedAdsReminder>();
}

ModuleDeclaration DeclarePlaceholderRemoteConfig() {
    // The two configuration names play different parts: IConfigurationManager is a module this one
    // depends on, RemoteConfigConfiguration only the type its attribute carries.
    return Module<PlaceholderRemoteConfig, IConfigurationManager>(WhenDisabled<RemoteConfigConfiguration>())
        .Provides<IRemoteConfig>();
}

ModuleDeclaration DeclarePlaceholderShareManager() {
    return Module<PlaceholderShareManager>(WhenDisabled<ShareConfiguration>()).Provides<IShareManager>();
}

ModuleDeclaration DeclarePlaceholderStatusBar() {
    return Module<PlaceholderStatusBar>(WhenDisabled<StatusBarConfiguration>());
}

ModuleDeclaration DeclarePlaceholderVantor() {
    return Module<PlaceholderVantor>(WhenDisabled<VantorConfiguration>());
}

}  // namespace zezavedi
