/*
 * Answers questions about other apps, and opens them, through static methods of one Java class.
 * DeviceApps checks ids where an empty one must do nothing, then calls PackageManager, which goes
 * through Ask.
 */
#include "native/apps/DeviceApps.h"

#include "native/device/NativeAndroid.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi {
namespace {

// Result selects the type that is read back from Java, and void reads nothing. The class handle is
// made anew for every call, while the activity comes from the one that NativeAndroid keeps.
template <class Result>
Result Ask(std::string_view method, std::string_view bundleId) {
    const sdk::JavaClass packages("com.tarvex.qvcore.deviceapps.NativePackageManager");
    return packages.CallStatic<Result>(method, NativeAndroid::HostActivity(), bundleId);
}

}  // namespace

bool DeviceApps::IsInstalled(std::string_view bundleId) {
    return PackageManager::IsAppInstalled(bundleId);
}

void DeviceApps::OpenInNativeStore(std::string_view bundleId) {
    if (!bundleId.empty()) {
        PackageManager::LaunchStoreForApp(bundleId);
    }
}

bool DeviceApps::Run(std::string_view bundleId) {
    // The empty test comes first, so the short circuit spares the Java call.
    return !bundleId.empty() && PackageManager::LaunchApp(bundleId);
}

bool PackageManager::IsAppInstalled(std::string_view bundleId) {
    return Ask<bool>("isPackageInstalled", bundleId);
}

void PackageManager::LaunchStoreForApp(std::string_view bundleId) {
    Ask<void>("launchStoreForApp", bundleId);
}

bool PackageManager::LaunchApp(std::string_view bundleId) {
    return Ask<bool>("launchApp", bundleId);
}

}  // namespace zezavedi
