// The application's life cycle, as messages on the bus.
#pragma once

#include "core/bus/MessageType.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"

namespace zezavedi {

// The enums themselves come from the engine's headers, so an enumerator added there must be listed
// here too, or the description lacks it.
ZZ_ENUM(ScreenOrientation, Undetermined, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);
ZZ_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);
ZZ_ENUM(MemoryUsage, Unknown, Low, Medium, High, Critical);

// Tracked, so a service that subscribes late can still learn the last state through
// `InvokeOrListen` or `InvokeAndListen`.
struct OnApplicationFocus : IHistoryTracked {
    bool HasFocus = false;
};
ZZ_RECORD(OnApplicationFocus, (IHistoryTracked), (HasFocus));

struct OnApplicationPause : IHistoryTracked {
    bool IsPaused = false;
};
ZZ_RECORD(OnApplicationPause, (IHistoryTracked), (IsPaused));

// Without the history marker it reaches only those already listening: `InvokeAndListen` after the
// send finds nothing to replay.
struct OnApplicationQuit {};
ZZ_RECORD(OnApplicationQuit, (), ());

struct OnOrientationChanged : IHistoryTracked {
    ScreenOrientation Orientation = ScreenOrientation::Undetermined;
};
ZZ_RECORD(OnOrientationChanged, (IHistoryTracked), (Orientation));

/// Sent only when the application gains focus.
struct OnNetworkReachabilityChanged : IHistoryTracked {
    NetworkReachability Reachability = NetworkReachability::NotReachable;
};
ZZ_RECORD(OnNetworkReachabilityChanged, (IHistoryTracked), (Reachability));

}  // namespace zezavedi
