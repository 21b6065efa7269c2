// Whether the main thread is being watched, and buttons that stall it.
#include "core/util/text/Numbers.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "native/anr/AnrWatchCatController.h"

namespace zezavedi {
namespace {

class AnrWatchCatDebugPage final : public DebugMenuPage {
public:
    AnrWatchCatDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                         const AnrWatchCatController& controller)
        : DebugMenuPage(debugSystem, refs), _controller(controller) {}

    std::string PageTitle() const override { return "ANR WatchCat"; }

    void RefreshPage() override {
        DebugMenuPage::RefreshPage();
        ClearPage();
        BuildPage();
    }

private:
    void BuildPage() override {
        DebugMenuPage::BuildPage();
        AddText("Is the WatchCat currently running?", BoolText(_controller.IsRunning()));
        if (_controller.IsRunning()) {
            AddButton("Crash instantly", [this] { _controller.TestAnr(0); });
            AddButton("Crash after 5 seconds", [this] { _controller.TestAnr(5); });
        }
    }

    const AnrWatchCatController& _controller;
};
ZZ_NAMED(AnrWatchCatDebugPage);

}  // namespace

DebugPageRegistration DeclareAnrWatchCatDebugPage() {
    return DebugPage<AnrWatchCatDebugPage, AnrWatchCatController>(
               {.RcViews = {std::string(AnrWatchCatController::RemoteKey)}})
        .ModuleDependency<AnrWatchCatController>();
}

}  // namespace zezavedi
