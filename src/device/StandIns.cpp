// What is installed on the simulated phone, in order. A stand-in may use those above it.
#include "device/Phone.h"
#include "device/system/AndroidSystem.h"

namespace zezavedi::device {

void AddStandIns(Phone& phone) {
    phone.Add<AndroidSystem>();
}

}  // namespace zezavedi::device
