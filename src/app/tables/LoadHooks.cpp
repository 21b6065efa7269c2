// What runs in each load phase. Hooks of one phase run in the order of this table.
#include "ads/mediation/MediationInitializer.h"
#include "app/launch/DataFolder.h"
#include "app/tables/Tables.h"
#include "contracts/Services.h"
#include "core/config/ConfigurationManager.h"
#include "core/runtime/ThreadManager.h"
#include "core/startup/GlobalTypeCache.h"
#include "core/startup/HollinInitializer.h"
#include "core/storage/DataCacheIntMigrator.h"
#include "debug/menu/DebugPageRegistration.h"
#include "debug/pages/code/CodeModules.h"
#include "engine/runtime/Engine.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "native/device/QvFooterAdHeightInitializer.h"

namespace zezavedi::app {

void AddLoadHooks(Engine& engine) {
    GlobalTypeCache::SetSource({ModuleTable(), ConfigurationTable()});
    DebugPageRegistry::Set(DebugPageTable());
    CodeModules::Set(CodeModuleTable());
    // Inside a hook a bad file would only be logged, and the game would wait at its start for ever.
    ConfigurationManager::CheckFiles();
    LocalizationSettings::CheckFiles();

    // Before any service is made, since one may write its file at once.
    engine.AddLoadHook(LoadPhase::SubsystemRegistration, ClearInterruptedWrites);
    engine.AddLoadHook(LoadPhase::SubsystemRegistration, RegisterTemplates);
    engine.AddLoadHook(LoadPhase::SubsystemRegistration, RegisterScenes);
    engine.AddLoadHook(LoadPhase::SubsystemRegistration, LocalizationController::Load);
    engine.AddLoadHook(LoadPhase::AfterAssembliesLoaded, DataCacheIntMigrator::MigrateData);
    ThreadManager::AddLoadHooks(engine);
    HollinInitializer::AddLoadHooks(engine);
    engine.AddLoadHook(LoadPhase::AfterAssembliesLoaded, Services::Connect);
    engine.AddLoadHook(LoadPhase::BeforeSceneLoad, QvFooterAdHeightInitializer::BeforeSceneLoad);
    engine.AddLoadHook(LoadPhase::BeforeSceneLoad, ads::MediationInitializer::Initialize);
}

}  // namespace zezavedi::app
