// The words by which a profile says what network the phone is on.
#pragma once

#include "device/phone/Section.h"
#include "engine/runtime/Application.h"

namespace zezavedi::device {

inline NetworkReachability ReadNetwork(const Section& section) {
    return section.Choice<NetworkReachability>(
        "network", {{"wifi", NetworkReachability::ReachableViaLocalAreaNetwork},
                    {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
                    {"none", NetworkReachability::NotReachable}});
}

}  // namespace zezavedi::device
