// What runs in each load phase. Hooks of one phase run in the order of this table.
#include "app/tables/Tables.h"
#include "engine/runtime/Engine.h"

namespace zezavedi::app {

void AddLoadHooks(Engine& engine) {
    engine.AddLoadHook(LoadPhase::SubsystemRegistration, RegisterTemplates);
    engine.AddLoadHook(LoadPhase::SubsystemRegistration, RegisterScenes);
}

}  // namespace zezavedi::app
