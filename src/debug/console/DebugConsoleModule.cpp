// Gives a test device its log console, and shows the console's pop-up when the bus asks for it.
#include <fmt/format.h>

#include "contracts/debug/IDebugMenuController.h"
#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "debug/Modules.h"
#include "debug/console/DebugLogManagerCustom.h"
#include "debug/console/DebugLogPopupCustom.h"

namespace zezavedi {
namespace {

class DebugConsoleModule {
public:
    DebugConsoleModule(const IDebugMenuController& testDevice, IMediator& mediator,
                       const IConfigurationManager& configurations) {
        if (!testDevice.IsEnabled()) {
            return;
        }
        const auto& core = configurations.Get<CoreConfiguration>();
        const std::string mailSubject = fmt::format("{} {} {}", Application::Info().ProductName,
                                                    core.CompanyName, Application::Info().Version);
        DebugLogPopupCustom& popup =
            DebugLogManagerCustom::Create(mediator, core.TestersMailbox, mailSubject).Popup();
        mediator.ReadHistoryAndListen<DebugConsoleToggleEvent>(
            popup, [&popup](const DebugConsoleToggleEvent& request) { popup.ShowIfHidden(request.Toggle); });
    }
};
ZZ_MODULE(DebugConsoleModule);

}  // namespace

ModuleDeclaration DeclareDebugConsoleModule() {
    return Module<DebugConsoleModule, IDebugMenuController, IMediator, IConfigurationManager>(
        {.LoadType = LoadPhase::AfterSceneLoad, .IsDebugModule = true, .ShowInInfoDebugPage = false});
}

}  // namespace zezavedi
