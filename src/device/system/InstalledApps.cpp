/*
 * Answers the game's questions about other apps from the profile's package list, which is read
 * once. Launching an app or opening its store page shows a sheet over the game instead of leaving
 * it. The Java methods capture this object, so it must outlive the calls to them.
 */
#include "device/system/InstalledApps.h"

#include <algorithm>

#include "device/Phone.h"
#include "device/screen/Dialog.h"
#include "device/screen/SystemTexts.h"

namespace zezavedi::device {
namespace {

void ShowOtherApp(std::string name, std::string title, std::string text) {
    ShowDialog({.Name = std::move(name),
                .Shape = DialogShape::Sheet,
                .Title = std::move(title),
                .Text = std::move(text),
                .Buttons = {{SystemText("backToGame")}},
                .OnBack = [] {}});
}

}  // namespace

InstalledApps::InstalledApps(Phone& phone) : _packages(phone.Profile().Texts("installedApps")) {
    using Activity = const sdk::JavaObject&;
    phone.DefineClass("com.tarvex.qvcore.deviceapps.NativePackageManager")
        .Static("isPackageInstalled",
                [this](Activity, const std::string& package) { return IsInstalled(package); })
        .Static("launchStoreForApp", [](Activity, const std::string& package) { ShowStorePage(package); })
        .Static("launchApp", [this](const Call& call, Activity, const std::string& package) {
            // The order matters: call.Fails is asked only for an installed package. Either way out
            // returns false to the game and shows no sheet.
            const bool launches = IsInstalled(package) && !call.Fails();
            if (launches) {
                ShowOtherApp("OtherApp", package, SystemText("otherAppNotice"));
            }
            return launches;
        });
}

bool InstalledApps::IsInstalled(std::string_view package) const {
    // Names must match exactly. An empty list still leaves the game itself installed, and a
    // duplicate entry changes nothing.
    return package == Application::Info().Identifier || std::ranges::count(_packages, package) > 0;
}

// Needs no member, which lets NativeUtility open the game's own page without an InstalledApps
// object.
void InstalledApps::ShowStorePage(const std::string& package) {
    ShowOtherApp("StorePage", SystemText("storeTitle"), SystemText("storeNotice", package));
}

}  // namespace zezavedi::device
