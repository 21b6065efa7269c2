// The way to the log console when no error has raised its pop-up.
#include "contracts/debug/IDebugMenuController.h"
#include "core/bus/IMediator.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"

namespace zezavedi {
namespace {

class DebugConsoleDebugMenuPage final : public DebugMenuPage {
public:
    DebugConsoleDebugMenuPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, IMediator& mediator)
        : DebugMenuPage(debugSystem, refs), _mediator(mediator) {}

    std::string PageTitle() const override { return "In Game Console"; }

private:
    void BuildPage() override {
        AddButton("Show Console Popup", [this] { _mediator.Send(DebugConsoleToggleEvent{.Toggle = true}); });
    }

    IMediator& _mediator;
};
ZZ_NAMED(DebugConsoleDebugMenuPage);

}  // namespace

DebugPageRegistration DeclareDebugConsoleDebugMenuPage() {
    return DebugPage<DebugConsoleDebugMenuPage, IMediator>();
}

}  // namespace zezavedi
