#include "engine/runtime/Application.h"

#include "engine/async/MainThread.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/ApplicationState.h"

namespace zezavedi::Application {

const ApplicationInfo& Info() {
    return PerLaunch<ApplicationState>().Info;
}

CancellationToken ExitToken() {
    return PerLaunch<ApplicationState>().Exit.Token();
}

NetworkReachability Reachability() {
    return PerLaunch<ApplicationState>().Reachability;
}

void SetReachability(NetworkReachability reachability) {
    // What waits for the network is tested again in the frame that this makes due.
    if (PerLaunch<ApplicationState>().Reachability.exchange(reachability) != reachability) {
        MainThread::RequestFrame();
    }
}

bool HasFocus() {
    return PerLaunch<ApplicationState>().HasFocus;
}

bool IsPaused() {
    return PerLaunch<ApplicationState>().IsPaused;
}

void Quit() {
    // A window that sleeps until something is due would otherwise end only at the next event.
    PerLaunch<ApplicationState>().IsQuitRequested = true;
    MainThread::RequestFrame();
}

bool IsQuitRequested() {
    return PerLaunch<ApplicationState>().IsQuitRequested;
}

Event<>& LowMemory() {
    return PerLaunch<ApplicationState>().LowMemory;
}

Event<MemoryUsage>& MemoryUsageChanged() {
    return PerLaunch<ApplicationState>().MemoryUsageChanged;
}

}  // namespace zezavedi::Application
