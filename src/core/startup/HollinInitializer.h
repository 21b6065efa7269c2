// The start-up: gathers the modules and starts them all at once. Each waits for its load phase and its
// dependencies, is created and announced, and later runs its post-init step. Debug modules start last.
//
// There is no time-out: a wait ends when its condition holds or the application exits. A module that fails
// is logged and leaves its dependants waiting.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/startup/ModuleInitInfo.h"

namespace zezavedi {

class Engine;

namespace HollinInitializer {

/// Has the engine report its load phases. The run starts in `AfterAssembliesLoaded`, with the modules of the
/// type cache. They last as long as the launch and are destroyed latest first.
void AddLoadHooks(Engine& engine);

/// Raised once for each module, right after it has become initialized.
Event<const ModuleInitInfo&>& OnModuleInitialized();

const ModuleMap& ModuleInfoMap();
std::vector<const ModuleInitInfo*> ExistingModules();

/// How many milliseconds each finished phase of the run took.
const std::map<std::string, std::int64_t>& TimePerProcess();

}  // namespace HollinInitializer

}  // namespace zezavedi
