// The modules of this layer, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi::analytics {

ModuleDeclaration DeclareAppsflyerRemoteConfigMediator();
ModuleDeclaration DeclareBreadcrumbsController();
ModuleDeclaration DeclareCustomEventLib();
ModuleDeclaration DeclareFirebaseCore();
ModuleDeclaration DeclareFirebaseCrashlytics();
ModuleDeclaration DeclareGroupAndSampleFilter();
ModuleDeclaration DeclareGroupFiltering();
ModuleDeclaration DeclareInstallationInfo();
ModuleDeclaration DeclareRemoteConfig();
ModuleDeclaration DeclareSampleFiltering();
ModuleDeclaration DeclareVantor();
ModuleDeclaration DeclareVantorGeneralAdapter();
ModuleDeclaration DeclareVantorHollinEventBridge();

}  // namespace zezavedi::analytics
