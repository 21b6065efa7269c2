// The facts of this build and this device. It is the one page that a player can reach.
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/util/BuildInfo.h"
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/text/UiUtilities.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "debug/overlays/PerformanceOverlay.h"
#include "engine/platform/Diagnostics.h"
#include "localization/Language.h"
#include "native/device/Native.h"
#include "native/device/NativeAndroid.h"

namespace zezavedi {
namespace {

std::string GetHollinInfo() {
    return ColorUtilities::ToGray("QV Version: " + FrameworkVersion::Get());
}

std::string GetInfo(const std::string& companyName) {
    using UiUtilities::AppendValue;
    const ApplicationInfo& application = Application::Info();
    std::string text;
    AppendValue(text, "Company Name ", companyName);
    AppendValue(text, "Product Name ", application.ProductName);
    AppendValue(text, "Identifier ", application.Identifier);
    AppendValue(text, "Version ", application.Version);
    AppendValue(text, "Build Number", BuildNumber::GetBuildNumber());
    AppendValue(text, "BuildGUID", Diagnostics::BuildId());
    AppendValue(text, "SystemLanguage ", DeviceLanguage());
    AppendValue(text, "DeviceName ", application.DeviceModel);
    AppendValue(text, "DeviceModel ", application.DeviceModel);
    AppendValue(text, "Native.DeviceModel ", Native::DeviceModel());
    AppendValue(text, "OperatingSystem ", application.OperatingSystem);
    // The engine is built and released with the game.
    AppendValue(text, "EngineVersion ", application.Version);
    AppendValue(text, "Os version ", NativeAndroid::GetDeviceOsVersion());
    return ColorUtilities::ToGray(text);
}

class InfoPage final : public DebugMenuPage {
public:
    InfoPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, const IConfigurationManager& configurations)
        : DebugMenuPage(debugSystem, refs), _configurations(configurations) {}

    std::string PageTitle() const override { return "Info"; }

private:
    void BuildPage() override {
        AddTextWithButton(Application::Info().DeviceId, "Copy",
                          [] { CopyToClipboard(Application::Info().DeviceId); });
        AddToggle(
            "Profiler", false, [this](bool on) { OnProfilerToggleChanged(on); }, false);
        AddLongText("", GetHollinInfo());
        AddLongText("", GetInfo(_configurations.Get<CoreConfiguration>().CompanyName));
    }

    void OnProfilerToggleChanged(bool on) {
        if (on) {
            _overlayObject = PerformanceOverlay::Create();
        } else if (_overlayObject) {
            _overlayObject->Destroy();
        }
    }

    const IConfigurationManager& _configurations;
    Ref<SceneObject> _overlayObject;
};
ZZ_NAMED(InfoPage);

}  // namespace

DebugPageRegistration DeclareInfoPage() {
    return DebugPage<InfoPage, IConfigurationManager>({.Order = 1, .IsProduction = true});
}

}  // namespace zezavedi
