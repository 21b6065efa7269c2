// The debug pages of this layer and of those before it, for the table in `app`.
#pragma once

#include "debug/menu/DebugPageRegistration.h"

namespace zezavedi {

DebugPageRegistration DeclareAnrWatchCatDebugPage();
DebugPageRegistration DeclareConfigurationsDebugPage();
DebugPageRegistration DeclareDebugConsoleDebugMenuPage();
DebugPageRegistration DeclareDeviceAppsDebugPage();
DebugPageRegistration DeclareInfoPage();
DebugPageRegistration DeclareLoadedAssembliesDebugPage();
DebugPageRegistration DeclareLoadedClassesDebugPage();
DebugPageRegistration DeclareLocalizationControllerDebugMenu();
DebugPageRegistration DeclareMainPage();
DebugPageRegistration DeclareMediatorDebugPage();
DebugPageRegistration DeclareNativePopupsDebugPage();
DebugPageRegistration DeclareNativeUtilsDebugMenu();
DebugPageRegistration DeclareSafeAreaPage();
DebugPageRegistration DeclareStatusBarDebugPage();

}  // namespace zezavedi
