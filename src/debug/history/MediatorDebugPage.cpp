// The whole history of the event bus.
#include "core/bus/IMediator.h"
#include "debug/DebugPages.h"
#include "debug/history/HistoryPage.h"
#include "debug/menu/DebugPage.h"

namespace zezavedi {
namespace {

// Inherits the base's constructor and decides only which controls the page has and in what order.
class MediatorDebugPage final : public HistoryPage {
public:
    using HistoryPage::HistoryPage;

private:
    void BuildPage() override {
        ShowIfDataWillBeCleared();
        AddFormatterControls();
        AddWholeHistory("All Data");
    }
};
ZZ_NAMED(MediatorDebugPage);

}  // namespace

// The page class is local to this file, so other code reaches it through this registration.
DebugPageRegistration DeclareMediatorDebugPage() {
    return DebugPage<MediatorDebugPage, IMediator>();
}

}  // namespace zezavedi
