// The page "Vantor": what was decided for this launch, and the messages for the publisher's analytics.
#include <fmt/format.h>

#include "analytics/DebugPages.h"
#include "analytics/vantor/module/Vantor.h"
#include "analytics/vantor/support/VantorDefaults.h"
#include "contracts/analytics/VantorMessages.h"
#include "core/bus/IMediator.h"
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/Numbers.h"
#include "debug/history/HistoryPage.h"
#include "debug/menu/DebugPage.h"

namespace zezavedi::analytics {
namespace {

// Compares the state of the running module with the present remote config and shows the history of
// its events. It only reads from both, through const references that must outlive the page.
class VantorDebugPage final : public HistoryPage {
public:
    VantorDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, IMediator& mediator,
                    IRemoteConfig& remoteConfig, Vantor& vantor)
        : HistoryPage(debugSystem, refs, mediator, {"Vantor", "Event", "General", "Special"}),
          _remoteConfig(remoteConfig),
          _vantor(vantor) {}

private:
    void BuildPage() override {
        // Calls DebugMenuPage's version by name, which passes over any that HistoryPage has; the
        // history is added explicitly at the end.
        DebugMenuPage::BuildPage();
        // Until the config is ready there is nothing meaningful to compare the launch with.
        if (_remoteConfig.IsReady()) {
            ShowIfRestartIsRequired();
        }
        ShowIfDataWillBeCleared();
        AddText("Vantor SDK Version", std::string(corvanta::LibraryVersion));
        // The notices and the version come before this check, so they show even when the module
        // never started. The environment and the history need an initialized module.
        if (!_vantor.IsInitialized()) {
            AddText(ColorUtilities::ToRed("Vantor is not initialized"));
            return;
        }
        AddFormatterControls();
        AddText("Environment", EnumName(_vantor.Environment()));
        AddHistoryOf<IVantorEvent>("Vantor Events tracker for this session");
    }

    // Shows a notice when the config no longer matches what this launch runs with. If the module
    // runs in Production and the config now has IsProd false, the second comparison fails and the
    // new values are listed. Any environment but Production counts as not prod.
    void ShowIfRestartIsRequired() {
        const auto data =
            RemoteConfigExtensions::Deserialize<VantorData>(_remoteConfig, VantorData::ConfigKey);
        const bool isProd = _vantor.Environment() == VantorEnvironment::Production;
        if (data.ShouldInitialize == _vantor.IsInitialized() && data.IsProd == isProd) {
            return;
        }
        AddLongText(ColorUtilities::ToRed(
                        "New configuration detected. Restart required for it to take effect\nRC Data:"),
                    data.WasFound ? fmt::format("ShouldInit: {}\nIs Prod: {}",
                                                BoolText(data.ShouldInitialize), BoolText(data.IsProd))
                                  : "No data found");
    }

    const IRemoteConfig& _remoteConfig;
    const Vantor& _vantor;
};
ZZ_NAMED(VantorDebugPage);

}  // namespace

// The types after the page's own are those of its last three constructor parameters, in the same
// order.
DebugPageRegistration DeclareVantorDebugPage() {
    return DebugPage<VantorDebugPage, IMediator, IRemoteConfig, Vantor>(
               {.RcViews = {std::string(VantorData::ConfigKey)}})
        .ModuleDependency<Vantor>();
}

}  // namespace zezavedi::analytics
