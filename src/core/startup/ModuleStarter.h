// Takes modules through their start-up, and owns them.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "core/startup/ModuleInitInfo.h"

namespace zezavedi {

class ModuleStarter : public Owner {
public:
    explicit ModuleStarter(const ModuleMap& map) : _map(map) {}
    /// Destroys the modules latest first, so that each outlives those that depend on it.
    ~ModuleStarter();

    void Reach(LoadPhase phase) { _phasesReached.insert(phase); }

    /// Starts the modules in this order and ends when all have been created or have failed; their post-init
    /// steps go on. A dependency that is not in the map fails the pass before the later modules are started.
    Task<> InitializeModules(std::vector<ModuleInitInfo*> list, CancellationToken token);

    /// Constructs a module whose dependencies exist.
    ModuleInstance Create(const ModuleDeclaration& declaration);

    Event<const ModuleInitInfo&> OnModuleInitialized;

private:
    void CheckForDependencyExistence(const ModuleInitInfo& record) const;
    Task<> InitializeModule(ModuleInitInfo* record, CancellationToken token);
    Task<bool> AwaitCtorDependencies(ModuleInitInfo* record, CancellationToken token);
    Task<> CreateInstance(ModuleInitInfo* record, CancellationToken token);
    Task<> ExecutePostInitMethod(ModuleInitInfo* record, CancellationToken token);
    bool AreInitialized(const TypeList& keys) const;
    bool ArePostInitialized(const TypeList& keys) const;

    const ModuleMap& _map;
    std::set<LoadPhase> _phasesReached;
    std::vector<ModuleInstance> _created;
    int _initOrder = 0;
};

/// Logs the exception being handled and then the extra line; while the application exits, only a warning.
void LogStartupFailure(const CancellationToken& token, std::string_view extraLine = {});

}  // namespace zezavedi
