// A numbered list of the program's libraries.
#include <algorithm>

#include <fmt/format.h>

#include "core/util/text/StringExtensions.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "debug/pages/code/CodeModules.h"

namespace zezavedi {
namespace {

/// In the order of the dropdown.
enum class Filter { None, Engine, Studio, Others };

// The words are looked for anywhere in the full name, whatever their case. A name with both words
// passes as `Engine` and as `Studio`, and `Others` takes only names with neither.
bool Passes(const CodeModule& module, Filter filter) {
    const bool isEngine = ContainsIgnoreCase(module.FullName, CodeModules::EngineWord);
    const bool isStudio = ContainsIgnoreCase(module.FullName, CodeModules::StudioWord);
    switch (filter) {
        case Filter::Engine: return isEngine;
        case Filter::Studio: return isStudio;
        case Filter::Others: return !isEngine && !isStudio;
        case Filter::None: break;
    }
    return true;
}

std::string DumpLoadedAssemblies(Filter filter) {
    // A copy, because the filtering and sorting below must leave the shared table as it is.
    std::vector<CodeModule> modules = CodeModules::All();
    std::erase_if(modules, [filter](const CodeModule& module) { return !Passes(module, filter); });
    // Sorted by full name although the short name is printed, so the printed names can look out of
    // order. The comparison is by character code, which puts capitals before small letters.
    std::sort(modules.begin(), modules.end(),
              [](const CodeModule& a, const CodeModule& b) { return a.FullName < b.FullName; });

    std::string text;
    for (std::size_t index = 0; index < modules.size(); ++index) {
        // The numbers count the modules that passed the filter, starting from 0.
        text += fmt::format("{}. {}\n", index, modules[index].ShortName);
    }
    return text;
}

class LoadedAssembliesDebugPage final : public DebugMenuPage {
public:
    using DebugMenuPage::DebugMenuPage;

    std::string PageTitle() const override { return "Loaded Assemblies"; }

private:
    void BuildPage() override {
        AddText("Filters");
        // The index of the chosen entry is cast straight to `Filter`, so the entries must keep the
        // order of its enumerators.
        AddDropdown({"None", std::string(CodeModules::EngineWord), std::string(CodeModules::StudioWord),
                     "Everything Except other filters"},
                    [this](int index) {
                        _assemblies->SetValueText(DumpLoadedAssemblies(static_cast<Filter>(index)));
                    });
        // The callback above writes through this reference, so it may run only once this is
        // assigned.
        _assemblies = AddLongText("Assemblies", DumpLoadedAssemblies(Filter::None));
    }

    Ref<TextControl> _assemblies;
};
ZZ_NAMED(LoadedAssembliesDebugPage);

}  // namespace

DebugPageRegistration DeclareLoadedAssembliesDebugPage() {
    return DebugPage<LoadedAssembliesDebugPage>();
}

}  // namespace zezavedi
