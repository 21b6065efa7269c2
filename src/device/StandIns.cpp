// What is installed on the simulated phone, in order. A stand-in may use those above it.
#include "device/Phone.h"
#include "device/analytics/AppsFlyerService.h"
#include "device/analytics/FacebookService.h"
#include "device/firebase/AnalyticsService.h"
#include "device/firebase/CrashReporter.h"
#include "device/firebase/FirebaseApp.h"
#include "device/firebase/InstallationsService.h"
#include "device/firebase/RemoteConfigService.h"
#include "device/mediation/MediationPlugin.h"
#include "device/notifications/NotificationCenter.h"
#include "device/notifications/NotificationPermission.h"
#include "device/plugins/AdvertisingIdHelper.h"
#include "device/plugins/AlertPlugin.h"
#include "device/plugins/OlderPlugins.h"
#include "device/plugins/RatingPlugin.h"
#include "device/plugins/UmpPlugin.h"
#include "device/plugins/WatchdogPlugin.h"
#include "device/sharing/Sharing.h"
#include "device/support/SupportDesk.h"
#include "device/system/AndroidSystem.h"
#include "device/system/Display.h"
#include "device/system/InstalledApps.h"
#include "device/system/NativeUtility.h"
#include "device/system/SystemBars.h"
#include "device/system/SystemEvents.h"
#include "device/updates/UpdateService.h"

namespace zezavedi::device {

void AddStandIns(Phone& phone) {
    phone.Add<Display>();
    phone.Add<SystemEvents>();
    phone.Add<AndroidSystem>();
    phone.Add<InstalledApps>();
    phone.Add<SystemBars>();
    phone.Add<NativeUtility>();
    phone.Add<AdvertisingIdHelper>();
    // The first type is the class itself, under which Phone::Get finds it; the types after it are
    // the interfaces it is also installed as.
    phone.Add<FirebaseApp, sdk::IFirebaseApp>();
    phone.Add<CrashReporter, sdk::ICrashReporter>();
    phone.Add<RemoteConfigService, sdk::IFirebaseRemoteConfig>();
    // This one and InstallationsService build default ids from Application::Info().DeviceId in
    // their constructors, so the engine must have its device id by now.
    phone.Add<AnalyticsService, sdk::IFirebaseAnalytics>();
    phone.Add<InstallationsService, sdk::IFirebaseInstallations>();
    phone.Add<FacebookService, sdk::IFacebook>();
    phone.Add<AppsFlyerService, sdk::IAppsFlyer>();
    phone.Add<AlertPlugin>();
    phone.Add<RatingPlugin>();
    phone.Add<OlderPlugins>();
    phone.Add<Sharing, sdk::IShareSheet>();
    phone.Add<SupportDesk, sdk::ISupportDesk>();
    phone.Add<MediationPlugin>();
    phone.Add<UmpPlugin>();
    phone.Add<NotificationPermission, sdk::IPermissions>();
    phone.Add<NotificationCenter, sdk::INotificationCenter>();
    phone.Add<UpdateService, sdk::IAppUpdateManager>();
    phone.Add<WatchdogPlugin, sdk::IAnrLibrary>();
}

}  // namespace zezavedi::device
