/*
 * Runs one coroutine for each module, which waits for its load phase, then for its dependencies,
 * then creates the module and starts its post-init step. The coroutines work together through the
 * records: each writes its own status, and the others find it through the map. The records and the
 * map must therefore outlive every task started here.
 */
#include "core/startup/ModuleStarter.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/runtime/TaskExtensions.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

namespace zezavedi {
namespace {

/// The milliseconds since the last lap.
int Lap(Stopwatch& stopwatch) {
    // Restarting at each lap keeps the times apart. If the phase takes 30 ms, the dependencies 20
    // and the creation 15, the record gets 50 and then 15.
    const auto elapsed = static_cast<int>(stopwatch.ElapsedMilliseconds());
    stopwatch.Restart();
    return elapsed;
}

void LogFailureOf(const ModuleInitInfo& record, std::string_view step, const CancellationToken& token) {
    LogStartupFailure(token, fmt::format("{} {} failed.", record.Name(), step));
}

}  // namespace

ModuleStarter::~ModuleStarter() {
    EndLife();
    // Emptied by hand from the back, since a vector does not promise the order in which it
    // destroys its elements.
    while (!_created.empty()) {
        _created.pop_back();
    }
}

Task<> ModuleStarter::InitializeModules(std::vector<ModuleInitInfo*> list, CancellationToken token) {
    std::vector<Task<>> startups;
    for (ModuleInitInfo* record : list) {
        token.ThrowIfCancelled();
        // Later steps use what the map finds without a null check, so this has to come before the
        // module is started.
        CheckForDependencyExistence(*record);
        startups.push_back(InitializeModule(record, token));
    }
    try {
        // All are running by now, so awaiting them in turn does not make one module wait for
        // another.
        for (const Task<>& startup : startups) {
            co_await startup;
        }
    } catch (...) {
        LogStartupFailure(token);
        throw;
    }
}

ModuleInstance ModuleStarter::Create(const ModuleDeclaration& declaration) {
    std::vector<void*> arguments;
    for (const TypeInfo* key : declaration.Dependencies) {
        // The arguments follow the order of `Dependencies`, each viewed as the type that was asked
        // for.
        arguments.push_back(_map.Find(*key)->Instance.As(*key));
    }
    // Dependencies are created before their dependents, so `_created` is in an order that can be
    // undone from the back. The caller gets a copy that shares the module.
    return _created.emplace_back(declaration.Create(arguments), *declaration.ConcreteType,
                                 declaration.Interfaces);
}

void ModuleStarter::CheckForDependencyExistence(const ModuleInitInfo& record) const {
    const auto check = [&](const TypeList& keys, std::string_view kind) {
        if (!std::ranges::all_of(keys, [this](const TypeInfo* key) { return _map.Contains(*key); })) {
            throw std::runtime_error(
                fmt::format("One or more {} of {} are not registered.", kind, record.Name()));
        }
    };
    check(record.Dependencies, "dependencies");
    check(record.PostInitDependencies, "post-init dependencies");
}

Task<> ModuleStarter::InitializeModule(ModuleInitInfo* record, CancellationToken token) {
    token.ThrowIfCancelled();
    Stopwatch stopwatch;
    // Waits for exactly this phase: reaching a later one does not release the modules of an
    // earlier one.
    const Task<> loadPhase = TaskExtensions::WaitUntil(
        *this, [this, record] { return _phasesReached.contains(record->Attribute.LoadType); }, token);
    co_await loadPhase;

    const Task<bool> dependencies = AwaitCtorDependencies(record, token);
    const bool dependenciesAreReady = co_await dependencies;
    // The failure has been logged already, and the module is not created.
    if (!dependenciesAreReady) {
        co_return;
    }
    token.ThrowIfCancelled();
    record->DependenciesWaitTime = Lap(stopwatch);

    const Task<> creation = CreateInstance(record, token);
    try {
        co_await creation;
    } catch (...) {
        // A failure of somebody who hears the announcement is not the module's.
        if (record->Status != ModuleStatus::Initialized) {
            record->Status = ModuleStatus::InitializationError;
        }
        LogFailureOf(*record, "initialization", token);
        co_return;
    }
    record->InitializationTime = Lap(stopwatch);

    if (record->PostInitMethod) {
        // Nobody awaits this task, so the method has to deal with the failures of the step itself.
        ExecutePostInitMethod(record, token);
    }
}

Task<bool> ModuleStarter::AwaitCtorDependencies(ModuleInitInfo* record, CancellationToken token) {
    const Task<> ready = TaskExtensions::WaitUntil(
        *this, [this, record] { return AreInitialized(record->Dependencies); }, token);
    // A module whose dependencies are ready at once skips this status and goes straight to
    // `Initializing`.
    if (!TaskExtensions::IsStatusSuccess(ready)) {
        record->Status = ModuleStatus::Waiting;
    }
    try {
        co_await ready;
    } catch (...) {
        LogFailureOf(*record, "waiting for dependencies", token);
        co_return false;
    }
    co_return true;
}

Task<> ModuleStarter::CreateInstance(ModuleInitInfo* record, CancellationToken token) {
    record->Status = ModuleStatus::Initializing;
    // From here the map gives out the instance, although the module may not be ready yet; only the
    // status tells.
    record->Instance = Create(*record);
    record->InitFrame = static_cast<int>(Time::FrameNumber());

    if (record->IsModuleReady) {
        record->IsAwaitableModule = true;
        token.ThrowIfCancelled();
        const Task<> ready = record->IsModuleReady(record->Instance, token);
        co_await ready;
    }
    // Set before the event is raised, so that listeners see a finished module and
    // `InitializeModule` can tell their failures from the module's own.
    record->Status = ModuleStatus::Initialized;
    // Counts by readiness, not by creation. If A is created first but has to wait while B is ready
    // at once, B gets 0 and A gets 1.
    record->InitOrder = _initOrder++;
    OnModuleInitialized.Raise(*record);
}

Task<> ModuleStarter::ExecutePostInitMethod(ModuleInitInfo* record, CancellationToken token) {
    Stopwatch stopwatch;
    const Task<> dependencies = TaskExtensions::WaitUntil(
        *this, [this, record] { return ArePostInitialized(record->PostInitDependencies); }, token);
    if (!TaskExtensions::IsStatusSuccess(dependencies)) {
        record->PostInitStatus = PostInitStatus::Waiting;
    }
    try {
        co_await dependencies;
        token.ThrowIfCancelled();
        record->PostInitDepWaitTime = Lap(stopwatch);

        const Task<> step = record->PostInitMethod(record->Instance, token);
        // The method may return an empty task when it has nothing to wait for.
        if (step) {
            record->IsPostInitAwaitable = true;
            co_await step;
        }
        // A cancellation during the step ends in `Error`, not in `Done`, even if the step itself
        // went through.
        token.ThrowIfCancelled();
        record->PostInitMethodTime = Lap(stopwatch);
        record->PostInitStatus = PostInitStatus::Done;
    } catch (...) {
        LogFailureOf(*record, "post-init", token);
        record->PostInitStatus = PostInitStatus::Error;
    }
}

bool ModuleStarter::AreInitialized(const TypeList& keys) const {
    // True for an empty list, so a module without dependencies does not wait.
    return std::ranges::all_of(
        keys, [this](const TypeInfo* key) { return _map.Find(*key)->Status == ModuleStatus::Initialized; });
}

// A module without a post-init step is never done, so a list that names one waits for ever.
bool ModuleStarter::ArePostInitialized(const TypeList& keys) const {
    return std::ranges::all_of(keys, [this](const TypeInfo* key) {
        return _map.Find(*key)->PostInitStatus == PostInitStatus::Done;
    });
}

void LogStartupFailure(const CancellationToken& token, std::string_view extraLine) {
    // Once the token is cancelled, any exception is taken for a result of that. Otherwise this
    // must be called from within a catch block, where there is a current exception.
    if (token.IsCancelled()) {
        Log::Warning("Operation was cancelled.");
        return;
    }
    Log::Exception(std::current_exception());
    if (!extraLine.empty()) {
        Log::Error(extraLine);
    }
}

}  // namespace zezavedi
