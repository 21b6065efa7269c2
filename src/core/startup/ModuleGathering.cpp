/*
 * Turns declarations into shared records and files them in a map by class and by interface. The
 * first pass enters what can be settled at once, and the second lets the deferred placeholders
 * fill interfaces that are still free. An interface goes to whoever claims it first, so the order
 * of the candidates decides conflicts.
 */
#include "core/startup/ModuleGathering.h"

#include <algorithm>

namespace zezavedi {
namespace {

using Record = std::shared_ptr<ModuleInitInfo>;

Record RecordOf(const ModuleDeclaration& declaration) {
    return std::make_shared<ModuleInitInfo>(ModuleInitInfo{declaration});
}

bool ExistsOn(PlatformConfigurations platforms, const ApplicationInfo& application) {
    // In the editor the application's platform plays no part: a module declared for less than
    // `All` is left out there.
    return application.IsEditor ? platforms == PlatformConfigurations::All
                                : IsFor(platforms, application.Platform);
}

/// All or none: a module that shares one interface with an earlier module gets none of its own.
bool AddInterfaces(ModuleMap& map, const Record& record) {
    const auto isTaken = [&map](const ModuleInterface& provided) { return map.Contains(*provided.Type); };
    // All are checked before any is added, because `Add` would replace the owner. If A holds I1
    // and I2, then B with I2 and I3 gets neither, and I3 stays free.
    if (record->Interfaces.empty() || std::ranges::any_of(record->Interfaces, isTaken)) {
        return false;
    }
    for (const ModuleInterface& provided : record->Interfaces) {
        map.Add(*provided.Type, record);
    }
    return true;
}

}  // namespace

GatheredModules GatherModules(ModuleInitInfo configurationManager,
                              std::span<const ModuleDeclaration> candidates,
                              const ApplicationInfo& application) {
    // Stays valid after the move below, which hands over the pointer to the module and not the
    // module itself.
    const auto& configurations = *configurationManager.Instance.As<IConfigurationManager>();
    GatheredModules gathered{.Records = {std::make_shared<ModuleInitInfo>(std::move(configurationManager))}};
    AddInterfaces(gathered.Map, gathered.Records.front());

    std::vector<Record> deferredPlaceholders;
    for (const ModuleDeclaration& candidate : candidates) {
        const ModuleAttribute& attribute = candidate.Attribute;
        if (!ExistsOn(attribute.Platform, application)) {
            continue;
        }
        const bool enabled = configurations.IsConfigurationEnabled(attribute.ConfigurationType);
        // Has to wait, as a real module with the same interface may come later in the list. A
        // placeholder whose configuration is disabled is entered at once.
        if (attribute.IsPlaceholderModule && enabled) {
            deferredPlaceholders.push_back(RecordOf(candidate));
        } else if (attribute.IsPlaceholderModule || enabled) {
            // Refers into the vector, so it holds only until the next record is added.
            const Record& record = gathered.Records.emplace_back(RecordOf(candidate));
            gathered.Map.Add(*record->ConcreteType, record);
            AddInterfaces(gathered.Map, record);
        }
    }

    // These stand in only for what no real module has taken, and never under their own class.
    for (const Record& placeholder : deferredPlaceholders) {
        if (AddInterfaces(gathered.Map, placeholder)) {
            gathered.Records.push_back(placeholder);
        }
    }
    return gathered;
}

}  // namespace zezavedi
