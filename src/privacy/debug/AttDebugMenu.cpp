// The debug page of tracking authorization.
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/UiUtilities.h"
#include "debug/menu/DebugPage.h"
#include "privacy/DebugPages.h"
#include "privacy/tracking/Att.h"

namespace zezavedi::privacy {
namespace {

// A page that only reads: it has one block of text and no button that could change the
// authorization.
class AttDebugMenu final : public DebugMenuPage {
public:
    AttDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs, Att& att)
        : DebugMenuPage(debugSystem, refs), _att(att) {}

    std::string PageTitle() const override { return "ATT"; }

private:
    void BuildPage() override {
        // The text is built inside the function, so each call of it reads the provider, version
        // and status afresh.
        AddLongText("", [this] {
            std::string text =
                std::string(_att.Provider().ClassName()) + " (" + _att.ProviderVersion() + ")\n";
            return ColorUtilities::ToGray(UiUtilities::AppendValue(text, "Status", _att.CurrentAttStatus()));
        });
    }

    const Att& _att;
};
ZZ_NAMED(AttDebugMenu);

}  // namespace

// Att is named both as the argument for the page's constructor and as a module that the page
// depends on.
DebugPageRegistration DeclareAttDebugMenu() {
    return DebugPage<AttDebugMenu, Att>().ModuleDependency<Att>();
}

}  // namespace zezavedi::privacy
