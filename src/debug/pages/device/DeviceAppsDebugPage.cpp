// Launches, looks for and opens the store page of any app, by its id.
#include <fmt/format.h>

#include "core/description/Containers.h"
#include "core/util/text/ColorUtilities.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "native/apps/DeviceApps.h"
#include "native/device/Native.h"
#include "native/dialogs/NativePopups.h"

namespace zezavedi {
namespace {

constexpr std::string_view ExamplePackage = "com.example.app";

void LaunchApplication() {
    const auto launch = [](const std::string& id) {
        if (!id.empty() && !DeviceApps::Run(id)) {
            NativePopups::Notify("Application could not be launched.");
        }
    };
    NativePopups::Input("Launch Application", "Enter the application's bundle id/package to try to launch.",
                        ExamplePackage, "Launch", launch, "Cancel", {});
}

void OpenStorePage() {
    const bool isAndroid = Native::IsAndroid();
    const std::string hint = isAndroid ? Application::Info().Identifier : "1234567";
    const std::string message =
        fmt::format("Enter the application's {} id to open its store page.", isAndroid ? "bundle" : "Apple");
    const auto open = [hint](const std::string& id) {
        DeviceApps::OpenInNativeStore(id.empty() ? hint : id);
    };
    NativePopups::Input("Open Store Page", message, hint, "Open Store", open, "Cancel", {});
}

class DeviceAppsDebugPage final : public DebugMenuPage {
public:
    using DebugMenuPage::DebugMenuPage;

    std::string PageTitle() const override { return "Device Apps"; }

private:
    void BuildPage() override {
        AddButton("Launch Application", LaunchApplication);
        AddButton("Open Store Page", OpenStorePage);
        AddButton("Poll Application", [this] { PollApplication(); });
        AddLongText("Polled Applications", [this] { return PolledApplications(); });
    }

    void PollApplication() {
        const auto poll = [this](const std::string& id) {
            if (!id.empty()) {
                _isInstalled[id] = DeviceApps::IsInstalled(id);
            }
        };
        NativePopups::Input("Poll Application",
                            "Enter the application's bundle id/package to check if it's installed or not.",
                            ExamplePackage, "Poll", WhileAlive(*this, poll), "Cancel", {});
    }

    std::string PolledApplications() const {
        std::string text;
        for (const auto& [id, isInstalled] : _isInstalled) {
            text += fmt::format(
                "{} {}\n", id,
                isInstalled ? ColorUtilities::ToGreen("installed") : ColorUtilities::ToRed("not installed"));
        }
        return text;
    }

    OrderedMap<std::string, bool> _isInstalled;
};
ZZ_NAMED(DeviceAppsDebugPage);

}  // namespace

DebugPageRegistration DeclareDeviceAppsDebugPage() {
    return DebugPage<DeviceAppsDebugPage>();
}

}  // namespace zezavedi
