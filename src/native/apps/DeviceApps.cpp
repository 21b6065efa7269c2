#include "native/apps/DeviceApps.h"

#include "sdk/java/JavaBridge.h"

namespace zezavedi::DeviceApps {
namespace {

sdk::JavaClass PackageManager() {
    return sdk::JavaClass("com.tarvex.qvcore.deviceapps.NativePackageManager");
}

}  // namespace

bool IsInstalled(std::string_view bundleId) {
    return PackageManager().CallStatic<bool>("isPackageInstalled", sdk::HostActivity(), bundleId);
}

}  // namespace zezavedi::DeviceApps
