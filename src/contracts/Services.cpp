/*
 * Fills the service locator as modules come up. Each announced module is tested against a fixed
 * list of interfaces, and its pointer goes into the slot of each one it implements. The slots do
 * not own what they point to.
 */
#include "contracts/Services.h"

#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/ads/IAds.h"
#include "contracts/ads/IBannerHeightProvider.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "contracts/debug/IDebugMenuController.h"
#include "contracts/engagement/ICrossPromo.h"
#include "contracts/engagement/ICustomerSupport.h"
#include "contracts/engagement/ILocalNotifications.h"
#include "contracts/engagement/IShareManager.h"
#include "contracts/engagement/IUserDistractions.h"
#include "contracts/installation/IInstallationInfo.h"
#include "contracts/privacy/IConsent.h"
#include "contracts/privacy/IDeleteAccount.h"
#include "contracts/privacy/IPersonalizedAdsReminder.h"
#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/bus/IMediator.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/HollinInitializer.h"

namespace zezavedi::Services {
namespace {

// A module without the interface leaves the slot as it was; one with it replaces the earlier
// pointer, so the last module wins.
template <class Interface>
void AssignIfProvided(const ModuleInstance& instance) {
    if (Interface* service = instance.As<Interface>()) {
        Assign<Interface>(service);
    }
}

template <class... Interfaces>
void AssignEach(const ModuleInstance& instance) {
    (AssignIfProvided<Interfaces>(instance), ...);
}

// An interface needs both an accessor in the header and a place in this list; without the latter
// its slot stays null unless Assign is called directly.
void AssignReference(const ModuleInitInfo& record) {
    AssignEach<IAds, IConsent, IMediator, ICrossPromo, IRemoteConfig, IShareManager, IDeleteAccount,
               ICustomEventLib, IDebugMenuController, ICustomerSupport, ILocalNotifications,
               IInstallationInfo, IUserDistractions, IConfigurationManager, IBannerHeightProvider,
               IAdVisibilityBanManager, IPersonalizedAdsReminder>(record.Instance);
}

}  // namespace

void Connect() {
    // Subscribing before the walk leaves no gap for a module to slip through, and seeing one twice
    // merely stores its pointer again.
    HollinInitializer::OnModuleInitialized().Add(LaunchOwner(), AssignReference);
    // This also hands out the first configuration manager, which the start scene reads in its first frame.
    for (const ModuleInitInfo* record : HollinInitializer::ExistingModules()) {
        AssignReference(*record);
    }
}

}  // namespace zezavedi::Services
