// The modules of this layer, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi::analytics {

// The list is alphabetical, ignoring case. Each function needs a definition in this same
// namespace, or the table that calls it compiles but does not link. Since callers need only the
// function, the module's class can stay private to its source file.
ModuleDeclaration DeclareAppsFlyerManager();
ModuleDeclaration DeclareAppsflyerRemoteConfigMediator();
ModuleDeclaration DeclareBreadcrumbsController();
ModuleDeclaration DeclareCustomEventLib();
ModuleDeclaration DeclareFacebookManager();
ModuleDeclaration DeclareFirebaseAnalytics();
ModuleDeclaration DeclareFirebaseCore();
ModuleDeclaration DeclareFirebaseCrashlytics();
ModuleDeclaration DeclareFirebaseInstallations();
ModuleDeclaration DeclareGroupAndSampleFilter();
ModuleDeclaration DeclareGroupFiltering();
ModuleDeclaration DeclareInstallationInfo();
ModuleDeclaration DeclareRemoteConfig();
ModuleDeclaration DeclareRemoteConfigVariation();
ModuleDeclaration DeclareSampleFiltering();
ModuleDeclaration DeclareVantor();
ModuleDeclaration DeclareVantorGeneralAdapter();
ModuleDeclaration DeclareVantorHollinEventBridge();

}  // namespace zezavedi::analytics
