/*
 * Launches the engine with real modules and runs them until they settle. The caller's
 * declarations, preceded by the initializer module and the bus, go into the type cache with the
 * gathered configurations, and the load hooks must be in place before the launch. The
 * initializer's records then serve both to measure progress and to find an instance.
 */
#include "support/ModuleTest.h"

#include <stdexcept>

#include "core/Modules.h"
#include "core/config/ConfigurationManager.h"
#include "core/runtime/ThreadManager.h"

namespace zezavedi::test {
namespace {

std::vector<std::pair<ModuleStatus, PostInitStatus>> Progress() {
    std::vector<std::pair<ModuleStatus, PostInitStatus>> progress;
    for (const ModuleInitInfo* record : HollinInitializer::ExistingModules()) {
        progress.emplace_back(record->Status, record->PostInitStatus);
    }
    return progress;
}

}  // namespace

void ModuleTest::ReplaceConfigurationFile(const TypeInfo& type, std::string_view json) {
    OverrideAsset(fmt::format("{}/{}.json", ConfigurationManager::ConfigurationPath, type.Name), json);
}

void ModuleTest::StartModules(std::vector<ModuleDeclaration> modules) {
    LaunchModules(std::move(modules));
    // `before` starts empty, so frames run as soon as one record exists. The loop ends after the
    // first `RunFrames` that changes no status.
    for (decltype(Progress()) before; before != Progress(); RunFrames()) {
        before = Progress();
    }
}

void ModuleTest::LaunchModules(std::vector<ModuleDeclaration> modules) {
    modules.insert(modules.begin(), {DeclareInitializerModule(), DeclareMediator()});
    GlobalTypeCache::SetSource({std::move(modules), _configurations});
    ThreadManager::AddLoadHooks(*TheEngine);
    HollinInitializer::AddLoadHooks(*TheEngine);
    TheEngine->AddLoadHook(LoadPhase::AfterAssembliesLoaded, Services::Connect);
    TheEngine->Launch();
}

void* ModuleTest::InstanceOf(const TypeInfo& key) {
    const ModuleInitInfo* record = HollinInitializer::ModuleInfoMap().Find(key);
    // A record can exist before its instance does, so both are checked.
    if (!record || !record->Instance) {
        throw std::logic_error(fmt::format("No module has been created for {}.", key.Name));
    }
    return record->Instance.As(key);
}

}  // namespace zezavedi::test
