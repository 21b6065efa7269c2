// The fixture of tests that run modules: the real start-up, bus and locator, on the simulated phone.
//
//     Configure(ads);
//     StartModules({DeclareAds(), DeclarePlaceholderConsent(), Given<IRemoteConfig>(remoteConfig)});
//     Started<IAds>().ShowFooter();
//
// `StartModules()` alone gives a bus, a configuration manager and the locator; `Services::Assign` adds fakes.
#pragma once

#include <vector>

#include "contracts/Services.h"
#include "core/bus/IMediator.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/GlobalTypeCache.h"
#include "core/startup/HollinInitializer.h"
#include "support/PhoneTest.h"

namespace zezavedi::test {

class ModuleTest : public PhoneTest {
protected:
    /// Before `StartModules`: the class's asset is this one.
    template <class T>
    void Configure(T asset) {
        ReplaceConfigurationFile(TypeOf<T>(), "{}");
        _configurations.push_back({&TypeOf<T>(), [asset] { return std::make_shared<T>(asset); }});
    }

    /// Before `StartModules`: the classes' assets are read from their files. Any other class has none.
    template <class... Classes>
    void LoadConfigurations() {
        (_configurations.push_back(DeclareConfiguration<Classes>()), ...);
    }

    void ReplaceConfigurationFile(const TypeInfo& type, std::string_view json);

    /// Launches the engine with these modules and the bus, and runs frames for as long as that takes any of
    /// them a step further. Call it after `StartPhone`, and again after `Relaunch`.
    void StartModules(std::vector<ModuleDeclaration> modules = {});
    /// The same without running a frame.
    void LaunchModules(std::vector<ModuleDeclaration> modules);

    /// The module that has this class or interface. Throws if it has not been created.
    template <class T>
    static T& Started() {
        return *static_cast<T*>(InstanceOf(TypeOf<T>()));
    }

    static IMediator& Bus() { return Started<IMediator>(); }

    /// A list that receives every later message of the type, until the test ends.
    template <class T>
    std::vector<T>& Collect() {
        const auto messages = std::make_shared<std::vector<T>>();
        _collections.push_back(messages);
        Bus().Listen<T>(Scope, [messages](const T& message) { messages->push_back(message); });
        return *messages;
    }

private:
    static void* InstanceOf(const TypeInfo& key);

    std::vector<ConfigurationClass> _configurations;
    std::vector<std::shared_ptr<void>> _collections;
};

/// A module that is the test's own object, and whose post-init step is done at once. The modules last until
/// the engine ends, so the object must last as long if their destructors use it.
template <class Interface>
ModuleDeclaration Given(std::type_identity_t<Interface>& fake) {
    return {.ConcreteType = &TypeOf<Interface>(),
            .Create = [&fake](auto) { return std::shared_ptr<void>(std::shared_ptr<void>(), &fake); },
            .PostInitMethod = [](const ModuleInstance&, const CancellationToken&) { return Task<>(); }};
}

}  // namespace zezavedi::test
