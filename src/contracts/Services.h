// The service locator, for scene code, which has no constructor to take modules through. Each service is
// null until its module has been initialized.
#pragma once

#include <atomic>
#include <type_traits>

#include "engine/base/PerLaunch.h"

namespace zezavedi {

class IAdVisibilityBanManager;
class IAds;
class IBannerHeightProvider;
class IConfigurationManager;
class IConsent;
class ICrossPromo;
class ICustomEventLib;
class ICustomerSupport;
class IDebugMenuController;
class IDeleteAccount;
class IInstallationInfo;
class ILocalNotifications;
class IMediator;
class IPersonalizedAdsReminder;
class IRemoteConfig;
class IShareManager;
class IUserDistractions;

namespace detail {

template <class Interface>
struct ServiceSlot {
    std::atomic<Interface*> Service = nullptr;
};

template <class Interface>
std::atomic<Interface*>& Service() {
    return PerLaunch<ServiceSlot<Interface>>().Service;
}

}  // namespace detail

namespace Services {

// clang-format off
inline IAds* Ads() { return detail::Service<IAds>(); }
inline IConsent* Consent() { return detail::Service<IConsent>(); }
inline IMediator* Mediator() { return detail::Service<IMediator>(); }
inline ICrossPromo* CrossPromo() { return detail::Service<ICrossPromo>(); }
inline IRemoteConfig* RemoteConfig() { return detail::Service<IRemoteConfig>(); }
inline IShareManager* ShareManager() { return detail::Service<IShareManager>(); }
inline IDeleteAccount* DeleteAccount() { return detail::Service<IDeleteAccount>(); }
inline ICustomEventLib* CustomEventLib() { return detail::Service<ICustomEventLib>(); }
inline IDebugMenuController* TestDevice() { return detail::Service<IDebugMenuController>(); }
inline ICustomerSupport* CustomerSupport() { return detail::Service<ICustomerSupport>(); }
inline ILocalNotifications* Notifications() { return detail::Service<ILocalNotifications>(); }
inline IInstallationInfo* InstallationInfo() { return detail::Service<IInstallationInfo>(); }
inline IUserDistractions* UserDistractions() { return detail::Service<IUserDistractions>(); }
inline IConfigurationManager* Configurations() { return detail::Service<IConfigurationManager>(); }
inline IBannerHeightProvider* BannerHeightProvider() { return detail::Service<IBannerHeightProvider>(); }
inline IAdVisibilityBanManager* AdVisibilityBanManager() { return detail::Service<IAdVisibilityBanManager>(); }
inline IPersonalizedAdsReminder* PersonalizedAdsReminder() { return detail::Service<IPersonalizedAdsReminder>(); }
// clang-format on

/// For the load hook that follows the start-up's: fills the locator from the modules there are, and from
/// every later announcement.
void Connect();

/// For the locator itself, and for tests: `Services::Assign<IAds>(&ads)`.
template <class Interface>
void Assign(std::type_identity_t<Interface>* service) {
    detail::Service<Interface>() = service;
}

}  // namespace Services

}  // namespace zezavedi
