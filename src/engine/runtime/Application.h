// What the program can learn about itself and the device it runs on.
#pragma once

#include <filesystem>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/base/Event.h"

namespace zezavedi {

enum class RuntimePlatform { Android, Ios, Desktop };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class MemoryUsage { Unknown, Low, Medium, High, Critical };

/// The engine passes these once per launch, from `SubsystemRegistration` down to `AfterSceneLoad` in the
/// order 4, 2, 3, 1, 0.
enum class LoadPhase {
    AfterSceneLoad = 0,
    BeforeSceneLoad = 1,
    AfterAssembliesLoaded = 2,
    BeforeSplashScreen = 3,
    SubsystemRegistration = 4,
};

/// The facts that are fixed for a launch.
struct ApplicationInfo {
    std::string ProductName = "Zezavedi";
    std::string Identifier = "com.example.zezavedi";
    std::string Version = "1.0.0";
    RuntimePlatform Platform = RuntimePlatform::Android;
    bool IsEditor = false;
    bool IsDebugBuild = false;

    std::string DeviceId;
    std::string DeviceModel;
    std::string OperatingSystem;
    int MemoryMegabytes = 0;
    /// An ISO 639 code.
    std::string SystemLanguage = "en";

    std::filesystem::path DataFolder;
    std::filesystem::path CacheFolder;
};

namespace Application {

/// Safe from any thread, as are the exit token and the reachability.
const ApplicationInfo& Info();

/// Cancelled when the program is about to end.
CancellationToken ExitToken();

NetworkReachability Reachability();
/// From any thread. A change makes the next frame due, so that what waits for it sees it.
void SetReachability(NetworkReachability reachability);

bool HasFocus();
bool IsPaused();

/// Asks the program to end in good order after this frame. From any thread: it makes the next frame due.
void Quit();
bool IsQuitRequested();

Event<>& LowMemory();
Event<MemoryUsage>& MemoryUsageChanged();

}  // namespace Application

}  // namespace zezavedi
