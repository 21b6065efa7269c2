// What is installed on the simulated phone, in order. A stand-in may use those above it.
#include "device/Phone.h"
#include "device/system/AndroidSystem.h"
#include "device/system/InstalledApps.h"

namespace zezavedi::device {

void AddStandIns(Phone& phone) {
    phone.Add<AndroidSystem>();
    phone.Add<InstalledApps>();
}

}  // namespace zezavedi::device
