// The screen's measurements in both units, and the ways out to the mail app and the store.
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/UiUtilities.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "engine/runtime/Screen.h"
#include "native/device/Native.h"
#include "native/device/NativeAndroid.h"
#include "native/dialogs/NativePopups.h"

namespace zezavedi {
namespace {

std::string GetInfo() {
    using UiUtilities::AppendValue;
    const Vec2 dp(Native::ScreenWidthInDp(), Native::ScreenHeightInDp());
    std::string text;
    AppendValue(text, "Country Code", Native::CountryCode());
    text += '\n';
    AppendValue(text, "Screen Width in Pixels", Screen::Width());
    AppendValue(text, "Screen Height in Pixels", Screen::Height());
    AppendValue(text, "Converted Screen Width in Pixels", Native::ConvertDpToPixels(dp.x));
    AppendValue(text, "Converted Screen Height in Pixels", Native::ConvertDpToPixels(dp.y));
    text += '\n';
    AppendValue(text, "Screen Width in DP", dp.x);
    AppendValue(text, "Screen Height in DP", dp.y);
    AppendValue(text, "Converted Screen Width in DP", Native::ConvertPixelsToDp(Screen::Size().x));
    AppendValue(text, "Converted Screen Height in DP", Native::ConvertPixelsToDp(Screen::Size().y));
    text += '\n';
    AppendValue(text, "Is Phone", Native::IsPhone());
    AppendValue(text, "Is Tablet", Native::IsTablet());
    return ColorUtilities::ToGray(text);
}

void ContactUs() {
    if (!Native::OpenNativeEmailComposer("Test", "Test", "Test")) {
        NativePopups::Notify("Error", "No email composer", "Close", {});
    }
}

class NativeUtilsDebugMenu final : public DebugMenuPage {
public:
    using DebugMenuPage::DebugMenuPage;

    std::string PageTitle() const override { return "Native Utils"; }

private:
    void BuildPage() override {
        AddButton("Contact Us", ContactUs);
        AddLongText("Info", GetInfo());
        if (!Native::IsEditor()) {
            AddButton("Open Store", NativeAndroid::OpenStore);
        }
    }
};
ZZ_NAMED(NativeUtilsDebugMenu);

}  // namespace

DebugPageRegistration DeclareNativeUtilsDebugMenu() {
    return DebugPage<NativeUtilsDebugMenu>();
}

}  // namespace zezavedi
