// A debug page whose content a test gives as a function.
#pragma once

#include <functional>

#include "debug/menu/DebugPage.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::test {

class ScriptedDebugPage final : public DebugMenuPage {
public:
    using Script = std::function<void(ScriptedDebugPage& page)>;

    /// All such pages of a launch run the latest script.
    static DebugPageRegistration Declare(Script script, DebugPageAttribute attribute = {});

    using DebugMenuPage::DebugMenuPage;

    using DebugMenuPage::AddButton, DebugMenuPage::AddCollapsible, DebugMenuPage::AddDropdown,
        DebugMenuPage::AddInput, DebugMenuPage::AddLongText, DebugMenuPage::AddRepeatButton,
        DebugMenuPage::AddText, DebugMenuPage::AddTextWithInput, DebugMenuPage::AddToggle,
        DebugMenuPage::ClearPage, DebugMenuPage::RemoveItem;

private:
    void BuildPage() override {
        PerLaunch<Script>()(*this);
        DebugMenuPage::BuildPage();
    }
};
ZZ_NAMED(ScriptedDebugPage);

inline DebugPageRegistration ScriptedDebugPage::Declare(Script script, DebugPageAttribute attribute) {
    PerLaunch<Script>() = std::move(script);
    return DebugPage<ScriptedDebugPage>(std::move(attribute));
}

}  // namespace zezavedi::test
