// Decides, once for each launch, whether the publisher's analytics runs, and with which keys.
#pragma once

#include <string_view>

#include "contracts/analytics/Vantor.h"
#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "engine/base/Owner.h"

namespace zezavedi {
class IAds;
class IConfigurationManager;
class ICustomEventLib;
class IDebugMenuController;
class IMediator;
}  // namespace zezavedi

namespace zezavedi::analytics {

class IVantorAdapter;

/// What arrives after the decision is kept for the next launch.
struct VantorData : ARemoteConfigData {
    static constexpr std::string_view ConfigKey = "VantorData";

    bool ShouldInitialize = true;
    bool IsProd = true;
};
ZZ_RECORD(VantorData, (ARemoteConfigData), (ShouldInitialize, IsProd));

class Vantor : public Owner {
public:
    Vantor(IVantorAdapter& adapter, IAds& ads, IRemoteConfig& remoteConfig, IMediator& mediator,
           ICustomEventLib& customEventLib, IConfigurationManager& configurations,
           IDebugMenuController& testDevice);

    bool IsInitialized() const { return _isInitialized; }
    /// As chosen. Only a test device follows a choice of staging; any other uses the production keys.
    VantorEnvironment Environment() const { return _environment; }

private:
    bool _isInitialized = false;
    VantorEnvironment _environment = VantorEnvironment::Production;
};
ZZ_MODULE(Vantor);

}  // namespace zezavedi::analytics
