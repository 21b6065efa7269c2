// The whole history of the event bus.
#include "core/bus/IMediator.h"
#include "debug/DebugPages.h"
#include "debug/history/HistoryPage.h"
#include "debug/menu/DebugPage.h"

namespace zezavedi {
namespace {

class MediatorDebugPage final : public HistoryPage {
public:
    using HistoryPage::HistoryPage;

private:
    void BuildPage() override {
        ShowIfDataWillBeCleared();
        AddFormatterControls();
        AddLongText("All Data", [this] { return GetAllMediatorData(); });
    }

    std::string GetAllMediatorData() const {
        std::string text;
        Formatter.AppendAllMediatorData(text);
        return text;
    }
};
ZZ_NAMED(MediatorDebugPage);

}  // namespace

DebugPageRegistration DeclareMediatorDebugPage() {
    return DebugPage<MediatorDebugPage, IMediator>();
}

}  // namespace zezavedi
