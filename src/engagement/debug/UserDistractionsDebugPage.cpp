// The queue of pop-ups that wait for the end of a round, and a button that gives them their turn now.
#include "contracts/engagement/IUserDistractions.h"
#include "debug/menu/DebugPage.h"
#include "engagement/DebugPages.h"

namespace zezavedi::engagement {
namespace {

class UserDistractionsDebugPage final : public DebugMenuPage {
public:
    UserDistractionsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                              IUserDistractions& distractions)
        : DebugMenuPage(debugSystem, refs), _distractions(distractions) {}

    std::string PageTitle() const override { return "User Distractions"; }

private:
    void BuildPage() override {
        AddButton("Can Distract User", [this] {
            MenuSystem.CloseMenu();
            _distractions.DistractUser();
        });
        AddLongText("Upcoming Distractions", [this] { return _distractions.LogOfDistractions(); });
    }

    IUserDistractions& _distractions;
};
ZZ_NAMED(UserDistractionsDebugPage);

}  // namespace

DebugPageRegistration DeclareUserDistractionsDebugPage() {
    return DebugPage<UserDistractionsDebugPage, IUserDistractions>();
}

}  // namespace zezavedi::engagement
