// Shows, hides and colours the status bar, whether or not its module exists.
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "native/statusbar/StatusBarAndroid.h"

namespace zezavedi {
namespace {

class StatusBarDebugPage final : public DebugMenuPage {
public:
    using DebugMenuPage::DebugMenuPage;

private:
    void BuildPage() override {
        using StatusBarAndroid::Applier;
        AddLongText("Status bar visibility");
        AddButton("Visible", [] { Applier().SetStatusBarVisibility(true).Apply(); });
        AddButton("Invisible", [] { Applier().SetStatusBarVisibility(false).Apply(); });
        AddLongText("Status bar color");
        AddButton("Black", [] { Applier().SetStatusBarTextColorBlack(true).Apply(); });
        AddButton("White", [] { Applier().SetStatusBarTextColorBlack(false).Apply(); });
        AddText("Last visibility set:",
                [] { return std::to_string(StatusBarAndroid::LastSetUiVisibilityValue()); });
        AddText("Last window Flags set:",
                [] { return std::to_string(StatusBarAndroid::LastWindowSetFlags()); });
    }
};
ZZ_NAMED(StatusBarDebugPage);

}  // namespace

DebugPageRegistration DeclareStatusBarDebugPage() {
    return DebugPage<StatusBarDebugPage>();
}

}  // namespace zezavedi
