// The modules of this layer, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi::ads {

ModuleDeclaration DeclareAds();
ModuleDeclaration DeclareAdsAnalytics();
ModuleDeclaration DeclareAdsCrashlyticsKeysHandler();
ModuleDeclaration DeclareAdsStats();
ModuleDeclaration DeclareAdsStatsMigrator();
ModuleDeclaration DeclareAdVisibilityBanManager();
ModuleDeclaration DeclareBannerHeightProvider();
ModuleDeclaration DeclareMediationManager();
ModuleDeclaration DeclarePaidEventsAggregatorController();

}  // namespace zezavedi::ads
