// Decides which of the declared modules exist in this launch, and which of them owns each interface.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/config/IConfigurationManager.h"
#include "core/startup/ModuleInitInfo.h"

namespace zezavedi {

struct GatheredModules {
    ModuleMap Map;
    /// The map's records, each once and in its order, for the start-up to write to.
    std::vector<std::shared_ptr<ModuleInitInfo>> Records;
};

/// The configuration manager's record comes first. It has an instance already, which says what is enabled.
GatheredModules GatherModules(ModuleInitInfo configurationManager,
                              std::span<const ModuleDeclaration> candidates,
                              const ApplicationInfo& application);

}  // namespace zezavedi
