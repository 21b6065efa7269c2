// What stands behind `Application`. Only the engine writes it.
#pragma once

#include <atomic>

#include "engine/runtime/Application.h"

namespace zezavedi {

struct ApplicationState {
    ApplicationInfo Info;
    CancellationSource Exit;
    std::atomic<NetworkReachability> Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::atomic<bool> HasFocus = true;
    std::atomic<bool> IsPaused = false;
    std::atomic<bool> IsQuitRequested = false;
    Event<> LowMemory;
    Event<MemoryUsage> MemoryUsageChanged;
};

}  // namespace zezavedi
