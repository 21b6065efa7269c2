// The first tab: the start-up state of every module.
#include "core/startup/InitializerModule.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "debug/pages/framework/ModuleReport.h"

namespace zezavedi {
namespace {

class MainPage final : public DebugMenuPage {
public:
    MainPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, const InitializerModule& initializer)
        : DebugMenuPage(debugSystem, refs), _moduleInfoMap(initializer.ModuleMap()) {}

    std::string PageTitle() const override { return "Main"; }

private:
    void BuildPage() override {
        const auto sortByInitOrder = [this] { _options.SortByInitOrder = true; };
        const auto sortByName = [this] { _options.SortByInitOrder = false; };
        AddCollapsible("Display Options", false,
                       {AddDualButtons("Sort by Init Order", sortByInitOrder, "Sort by Name", sortByName),
                        AddToggle("Include init status", _options.InitStatus),
                        AddToggle("Include frame info", _options.FrameInfo),
                        AddToggle("Include wait times", _options.WaitTimes),
                        AddToggle("Include dependencies", _options.Dependencies),
                        AddToggle("Show Hidden Modules", _options.HiddenModules)});
        AddLongText("Hollin", [this] { return ModuleReport(_moduleInfoMap, _options); });
    }

    ModuleMap _moduleInfoMap;
    ModuleReportOptions _options;
};
ZZ_NAMED(MainPage);

}  // namespace

DebugPageRegistration DeclareMainPage() {
    return DebugPage<MainPage, InitializerModule>({.Order = 0});
}

}  // namespace zezavedi
