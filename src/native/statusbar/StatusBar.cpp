/*
 * Decides in the constructor whether the status bar shows and hands the result to the platform in
 * use. The bar shows only if the configuration asks for it and the screen has a cutout near its
 * top.
 */
#include "native/statusbar/StatusBar.h"

#include <algorithm>

#include "contracts/statusbar/StatusBarConfiguration.h"
#include "core/startup/Module.h"
#include "engine/runtime/Screen.h"
#include "native/Modules.h"
#include "native/device/Native.h"
#include "native/statusbar/StatusBarAndroid.h"

namespace zezavedi {

ModuleDeclaration DeclareStatusBar() {
    return Module<StatusBar, IConfigurationManager>(
        {.ConfigurationType = &TypeOf<StatusBarConfiguration>(), .ShowInInfoDebugPage = false});
}

StatusBar::StatusBar(IConfigurationManager& configurations) {
    const bool visible = configurations.Get<StatusBarConfiguration>().ShowStatusBar && DoesTopCutoutExist();
    if (Native::IsIos()) {
        if (visible) {
            StatusBarIos::SetStatusBarStyle(StatusBarIos::StatusBarStyles::UIStatusBarStyleLightContent);
        }
        StatusBarIos::ShowStatusBar(visible);
    } else if (Native::IsAndroid()) {
        StatusBarAndroid::Applier().SetStatusBarVisibility(visible).Apply();
    }
}

bool StatusBar::DoesTopCutoutExist() {
    // On a screen 2000 high, a cutout counts if its Y is above 1600; one at exactly 1600 does not.
    // Without cutouts the answer is false.
    constexpr float TopFromShareOfHeight = 0.8F;
    return std::ranges::any_of(Screen::Cutouts(), [](const Rect& cutout) {
        return cutout.Y > TopFromShareOfHeight * Screen::Size().y;
    });
}

}  // namespace zezavedi
