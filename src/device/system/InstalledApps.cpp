#include "device/system/InstalledApps.h"

#include <algorithm>

#include "device/Phone.h"

namespace zezavedi::device {

InstalledApps::InstalledApps(Phone& phone) {
    phone.DefineClass("com.tarvex.qvcore.deviceapps.NativePackageManager")
        .Static("isPackageInstalled", [apps = phone.Profile().Texts("installedApps")](
                                          const sdk::JavaObject&, const std::string& package) {
            return std::find(apps.begin(), apps.end(), package) != apps.end();
        });
}

}  // namespace zezavedi::device
