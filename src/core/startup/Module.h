// Declares a class as a module. Include it only in the source file that holds the declaration:
//
//     ModuleDeclaration DeclareAds() {
//         return Module<Ads, IMediator, IConsent>({.ConfigurationType = &TypeOf<AdsConfiguration>()})
//             .Provides<IAds>()
//             .PostInit<IConsent, IAtt>(&Ads::PostInit);
//     }
//
// The class needs a `ZZ_MODULE`, and every other type named here a `ZZ_NAMED`.
#pragma once

#include <type_traits>
#include <utility>

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi {

/// The constructor of `T` takes a reference to each of `Needed`, in this order.
template <class T, class... Needed>
class Module {
    static_assert(std::is_constructible_v<T, Needed&...>,
                  "A module's constructor takes a reference to each dependency, in the order declared.");

public:
    explicit Module(const ModuleAttribute& attribute = {})
        : _declaration{.ConcreteType = &TypeOf<T>(), .Attribute = attribute, .Create = &Create} {
        _declaration.Dependencies = {&TypeOf<Needed>()...};
        if constexpr (std::is_base_of_v<IAwaitableModule, T>) {
            _declaration.IsModuleReady = [](const ModuleInstance& instance, CancellationToken token) {
                return static_cast<IAwaitableModule*>(instance.As<T>())->IsModuleReady(std::move(token));
            };
        }
    }

    /// The interfaces under which other modules and the locator find it.
    template <class... Provided>
    Module& Provides() {
        _declaration.Interfaces = {ModuleInterface{&TypeOf<Provided>(), &Cast<Provided>}...};
        return *this;
    }

    /// A step that runs once the post-init steps of the `Awaited` modules are done. The method is either
    /// `void()` or `Task<>(CancellationToken)`.
    template <class... Awaited, class Method>
    Module& PostInit(Method method) {
        _declaration.PostInitDependencies = {&TypeOf<Awaited>()...};
        _declaration.PostInitMethod = [method](const ModuleInstance& instance,
                                               [[maybe_unused]] CancellationToken token) -> Task<> {
            if constexpr (std::is_invocable_v<Method, T&>) {
                static_assert(std::is_void_v<std::invoke_result_t<Method, T&>>,
                              "A post-init step that is to be awaited takes the token.");
                std::invoke(method, *instance.As<T>());
                return {};
            } else {
                return std::invoke(method, *instance.As<T>(), std::move(token));
            }
        };
        return *this;
    }

    operator ModuleDeclaration() const { return _declaration; }

private:
    static std::shared_ptr<void> Create(std::span<void* const> dependencies) {
        return Construct(dependencies, std::index_sequence_for<Needed...>());
    }

    template <std::size_t... Index>
    static std::shared_ptr<void> Construct([[maybe_unused]] std::span<void* const> dependencies,
                                           std::index_sequence<Index...>) {
        return std::make_shared<T>(*static_cast<Needed*>(dependencies[Index])...);
    }

    template <class Interface>
    static void* Cast(void* module) {
        Interface* const provided = static_cast<T*>(module);
        return provided;
    }

    ModuleDeclaration _declaration;
};

}  // namespace zezavedi
