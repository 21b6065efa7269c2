// A search over the names of the program's classes.
#include "core/util/text/StringExtensions.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "debug/pages/code/CodeModules.h"

namespace zezavedi {
namespace {

class LoadedClassesDebugPage final : public DebugMenuPage {
public:
    using DebugMenuPage::DebugMenuPage;

    std::string PageTitle() const override { return "Loaded Classes"; }

private:
    void BuildPage() override {
        // The place of the studio's entry in the list below. The callback compares with it and the
        // dropdown receives it too, so it must change if the entries are reordered.
        constexpr int StudioChoice = 1;
        AddInput(
            InputValidations::None, [this](const std::string& text) { _input = text; }, "Search for class");
        AddDropdown(
            {"None", std::string(CodeModules::StudioWord)},
            [this](int index) { _moduleFilter = index == StudioChoice ? CodeModules::StudioWord : ""; },
            StudioChoice);
        // Every button refreshes its page.
        AddButton("Refresh Page", {});
        // Passed as a function and not as finished text, so that the list can be worked out again
        // from the stored input and filter.
        AddLongText("Classes", [this] { return LogFilteredClasses(); });
    }

    std::string LogFilteredClasses() const {
        std::string text;
        for (const CodeModule& module : CodeModules::All()) {
            // An empty search lists nothing, where matching it would list every class.
            if (_input.empty() || !ContainsIgnoreCase(module.FullName, _moduleFilter)) {
                continue;
            }
            for (const std::string_view name : module.Classes) {
                // The text may match any part of the name, namespace included: "debugmenu" finds
                // `zezavedi::DebugMenuPage`.
                if (ContainsIgnoreCase(name, _input)) {
                    text.append(name).push_back('\n');
                }
            }
        }
        return text;
    }

    std::string _input;
    // A view is enough, as it only ever refers to constants that live as long as the program.
    std::string_view _moduleFilter;
};
ZZ_NAMED(LoadedClassesDebugPage);

}  // namespace

DebugPageRegistration DeclareLoadedClassesDebugPage() {
    return DebugPage<LoadedClassesDebugPage>();
}

}  // namespace zezavedi
