// One run of the whole game. The window and the driver both start it this way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/launch/DataFolder.h"
#include "device/Phone.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Engine.h"

namespace zezavedi::app {

struct LaunchOptions {
    /// A profile's name or file.
    std::string Device{device::DefaultProfileName};
    /// Searched in order.
    std::vector<std::filesystem::path> AssetFolders;
    std::filesystem::path DataFolder;
    /// Without one, every launch is different.
    std::optional<std::uint64_t> Seed;
    /// A launch on a virtual clock never opens a link on the desktop.
    bool OnVirtualClock = false;
};

/// The options, read and checked.
struct LaunchPlan {
    /// Changes nothing. Throws an error whose one line names what is wrong with the profile or the assets.
    explicit LaunchPlan(const LaunchOptions& options);

    device::PhoneSettings Phone;
    EngineSettings Engine;
};

class Launch {
public:
    /// Takes the data folder, starts the engine and the phone and loads the first scene; runs no frame.
    /// Throws an error whose one line names the cause.
    explicit Launch(const LaunchPlan& plan);
    /// Unless the engine has been closed, the game ends as if it had been killed.
    ~Launch();

    zezavedi::Engine& Engine() { return _engine; }

private:
    DataFolderLock _lock;
    zezavedi::Engine _engine;
    Ref<device::Phone> _phone;
};

}  // namespace zezavedi::app
