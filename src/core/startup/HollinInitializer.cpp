#include "core/startup/HollinInitializer.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/ConfigurationManager.h"
#include "core/startup/GlobalTypeCache.h"
#include "core/startup/InitializerModule.h"
#include "core/startup/Module.h"
#include "core/startup/ModuleGathering.h"
#include "core/startup/ModuleStarter.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Engine.h"

namespace zezavedi::HollinInitializer {
namespace {

/// The manager is needed to gather the modules, and is then started once more like any of them: whoever
/// takes it in a constructor is therefore created only after the first scene has loaded.
ModuleDeclaration DeclareConfigurationManager() {
    return Module<ConfigurationManager>({.LoadType = LoadPhase::AfterSceneLoad,
                                         .Platform = PlatformConfigurations::None,
                                         .ShowInInfoDebugPage = false})
        .Provides<IConfigurationManager>();
}

struct Startup : Owner {
    ~Startup() {
        EndLife();
        // Copies of the map share the records, which must not keep their modules beyond the starter.
        for (const auto& record : Modules.Records) {
            record->Instance = {};
        }
    }

    Task<> Run(CancellationToken token) {
        const Stopwatch stopwatch;
        PopulateModuleInfoMap();
        TimePerProcess["Generate Info Map"] = stopwatch.ElapsedMilliseconds();

        const Task<> mainPass = RunPass("Initialize Modules", FilterAndSort(false), token);
        co_await mainPass;
        HandOverMap();
        const Task<> debugPass = RunPass("Initialize Debug Modules", FilterAndSort(true), token);
        co_await debugPass;
    }

    void PopulateModuleInfoMap() {
        ModuleInitInfo configurationManager{DeclareConfigurationManager()};
        configurationManager.Instance = Starter.Create(configurationManager);
        Modules = GatherModules(std::move(configurationManager), GlobalTypeCache::GetAllModules(),
                                Application::Info());
    }

    /// Few dependencies first, so that many modules find theirs ready without waiting a frame.
    std::vector<ModuleInitInfo*> FilterAndSort(bool debugModules) const {
        std::vector<ModuleInitInfo*> list;
        for (const auto& record : Modules.Records) {
            if (record->Attribute.IsDebugModule == debugModules) {
                list.push_back(record.get());
            }
        }
        std::ranges::stable_sort(list, {},
                                 [](const ModuleInitInfo* record) { return record->Dependencies.size(); });
        return list;
    }

    Task<> RunPass(const char* name, std::vector<ModuleInitInfo*> list, CancellationToken token) {
        const Stopwatch stopwatch;
        const Task<> pass = Starter.InitializeModules(std::move(list), token);
        try {
            co_await pass;
            TimePerProcess[name] = stopwatch.ElapsedMilliseconds();
        } catch (...) {
            LogStartupFailure(token);
        }
    }

    void HandOverMap() const {
        auto* const initializer = Modules.Map.Instance<InitializerModule>();
        if (!initializer) {
            throw std::runtime_error("InitializerModule was not started, so the debug modules will not be.");
        }
        initializer->SetModuleMap(Modules.Map);
    }

    GatheredModules Modules;
    ModuleStarter Starter{Modules.Map};
    std::map<std::string, std::int64_t> TimePerProcess;
};

}  // namespace

void AddLoadHooks(Engine& engine) {
    for (const LoadPhase phase : {LoadPhase::AfterAssembliesLoaded, LoadPhase::BeforeSplashScreen,
                                  LoadPhase::BeforeSceneLoad, LoadPhase::AfterSceneLoad}) {
        engine.AddLoadHook(phase, [phase] { PerLaunch<Startup>().Starter.Reach(phase); });
    }
    engine.AddLoadHook(LoadPhase::AfterAssembliesLoaded,
                       [] { PerLaunch<Startup>().Run(Application::ExitToken()); });
}

Event<const ModuleInitInfo&>& OnModuleInitialized() {
    return PerLaunch<Startup>().Starter.OnModuleInitialized;
}

const ModuleMap& ModuleInfoMap() {
    return PerLaunch<Startup>().Modules.Map;
}

std::vector<const ModuleInitInfo*> ExistingModules() {
    return ModuleInfoMap().Records();
}

const std::map<std::string, std::int64_t>& TimePerProcess() {
    return PerLaunch<Startup>().TimePerProcess;
}

}  // namespace zezavedi::HollinInitializer
