// The modules that stand in for a service which is switched off or absent, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi {

ModuleDeclaration DeclarePlaceholderAds();
ModuleDeclaration DeclarePlaceholderAppRating();
ModuleDeclaration DeclarePlaceholderAppsFlyerManager();
ModuleDeclaration DeclarePlaceholderAtt();
ModuleDeclaration DeclarePlaceholderBannerHeightProvider();
ModuleDeclaration DeclarePlaceholderConsent();
ModuleDeclaration DeclarePlaceholderCrossPromo();
ModuleDeclaration DeclarePlaceholderCustomEventsLib();
ModuleDeclaration DeclarePlaceholderCustomerSupport();
ModuleDeclaration DeclarePlaceholderDeleteAccount();
ModuleDeclaration DeclarePlaceholderFacebook();
ModuleDeclaration DeclarePlaceholderFirebaseCore();
ModuleDeclaration DeclarePlaceholderLocalNotifications();
ModuleDeclaration DeclarePlaceholderPersonalizedAdsReminder();
ModuleDeclaration DeclarePlaceholderRemoteConfig();
ModuleDeclaration DeclarePlaceholderShareManager();
ModuleDeclaration DeclarePlaceholderStatusBar();
ModuleDeclaration DeclarePlaceholderVantor();

}  // namespace zezavedi
