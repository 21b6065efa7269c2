// One launch of the program: its start, its frames, its life cycle and its end. The window, the driver and
// the tests each make one and decide when its frames run. Only one exists at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"

namespace zezavedi {

struct EngineSettings {
    ApplicationInfo Application;
    ScreenInfo Screen;
    /// Searched in order for every resource.
    std::vector<std::filesystem::path> AssetFolders;
    /// Without a file the preferences last only for the launch.
    std::filesystem::path PreferencesFile;
    std::uint64_t Seed = 0;
    /// With a start, the clock is virtual: it moves by each frame's length and by nothing else.
    std::optional<Clock::Instant> VirtualClockStart;
    std::chrono::seconds ClockOffset{0};
};

class Engine {
public:
    explicit Engine(EngineSettings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Joins every thread and frees all of the launch's state. It sends no life-cycle event and writes
    /// nothing: without `Close` the launch ends as if it had been killed.
    ~Engine();

    /// Hooks of one phase run in the order added.
    void AddLoadHook(LoadPhase phase, Action hook);
    /// Passes the load phases and loads scene 0, if there is one.
    void Launch();

    /// Of `seconds`, `sleptSeconds` passed in a sleep because nothing was due.
    void RunFrame(double seconds, double sleptSeconds = 0);
    /// The unscaled seconds until a frame has work: 0 while input, posted work or a scene load waits, a
    /// task awaits the next frame, a press lasts or a tween moves; infinity while only an event or another
    /// thread can bring any. A task that awaits a condition makes nothing due until its wait has ended.
    static double SecondsUntilDue();

    /// Sends focus lost and pause, and waits for the preferences to be written.
    void EnterBackground();
    void EnterForeground();
    /// Sends focus lost, pause and quit, cancels the exit token and writes the preferences.
    void Close();

    /// Registers a way to wait for a thread to run dry. A virtual clock calls it before every frame.
    static void AddSettleHook(Action waitUntilIdle);
    /// Registers a way to stop and join a thread. It is called before any state of the launch is freed, and
    /// hooks are called in the reverse of the order they were registered in.
    static void AddStopHook(Action stop);

private:
    struct LoadHook {
        LoadPhase Phase;
        Action Run;
    };

    void RunLoadHooks(LoadPhase phase);
    static void Settle();

    std::vector<LoadHook> _loadHooks;
    bool _focusAnnounced = false;
    bool _closed = false;
};

}  // namespace zezavedi
