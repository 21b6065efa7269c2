// What the start-up needs to know about a module class. `Module<T>` in Module.h makes one.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/startup/ModuleInstance.h"
#include "engine/async/Task.h"
#include "engine/runtime/Application.h"

namespace zezavedi {

enum class PlatformConfigurations { None = 0, Android = 1, Ios = 2, All = 3 };

/// False on every platform but the two that the set can name.
bool IsFor(PlatformConfigurations platforms, RuntimePlatform running);

struct ModuleAttribute {
    /// The module is created only once this phase has been reached.
    LoadPhase LoadType = LoadPhase::AfterAssembliesLoaded;
    PlatformConfigurations Platform = PlatformConfigurations::All;
    /// Started only after every other module has finished its start-up.
    bool IsDebugModule = false;
    /// Provides a service's interfaces when the real module is switched off or absent on this platform.
    bool IsPlaceholderModule = false;
    /// The configuration whose enabled flag decides whether the module exists.
    const TypeInfo* ConfigurationType = nullptr;
    bool ShowInInfoDebugPage = true;
};

/// A module that counts as initialized only when the task has completed.
class IAwaitableModule {
public:
    virtual ~IAwaitableModule() = default;
    virtual Task<> IsModuleReady(CancellationToken token) = 0;
};

using TypeList = std::vector<const TypeInfo*>;

struct ModuleDeclaration {
    /// A step that has nothing to wait for returns no task.
    using Step = std::function<Task<>(const ModuleInstance& instance, CancellationToken token)>;

    const TypeInfo* ConcreteType = nullptr;
    ModuleAttribute Attribute;
    std::vector<ModuleInterface> Interfaces;
    /// The constructor's parameters, in order.
    TypeList Dependencies;
    std::function<std::shared_ptr<void>(std::span<void* const> dependencies)> Create;
    Step IsModuleReady;
    /// The modules whose post-init steps must be done before this one's runs.
    TypeList PostInitDependencies;
    Step PostInitMethod;
};

}  // namespace zezavedi
