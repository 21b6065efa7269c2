/*
 * Gives each test an engine with a fixed seed, a fixed starting time and a temporary folder, and
 * moves it forward only when the test asks for frames. `Settings` and the folder outlive the
 * engine, so a relaunch finds the same files and picks up settings the test has changed. The log
 * also runs on across relaunches, until `TakeLog` removes lines or the destructor checks what is
 * left.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Screen.h"

namespace zezavedi::test {

EngineTest::EngineTest() {
    using namespace std::chrono;
    Settings.Application.DeviceId = "test-device";
    Settings.Application.DataFolder = Folder.Path() / "files";
    Settings.Application.CacheFolder = Folder.Path() / "cache";
    Settings.AssetFolders = {SourceFolder() / "assets"};
    Settings.PreferencesFile = Folder.Path() / "prefs.json";
    Settings.Seed = 1;
    Settings.VirtualClockStart = sys_days(2025y / March / 10) + 12h;
    std::filesystem::create_directories(Settings.Application.DataFolder);
    std::filesystem::create_directories(Settings.Application.CacheFolder);
    StartEngine();
}

EngineTest::~EngineTest() {
    // The engine goes first, while the log that its listener writes to still exists, so errors
    // from its shutdown count too.
    TheEngine.reset();
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::IsEmpty());
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::IsEmpty());
}

void EngineTest::StartEngine() {
    Log::SetEcho(false);
    Log::AddListener(LaunchOwner(), [this](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(_logMutex);
        _log.emplace_back(level, text);
    });
    TheEngine.emplace(Settings);
}

void EngineTest::Relaunch() {
    TheEngine->Close();
    // The call is virtual, so an override takes part in both kinds of relaunch.
    KillAndRelaunch();
}

void EngineTest::KillAndRelaunch() {
    TheEngine.reset();
    StartEngine();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        TheEngine->RunFrame(FrameSeconds);
    }
}

void EngineTest::Advance(double seconds) {
    // Rounding keeps a quotient just under a whole number from losing a frame: 0.5 seconds are 30
    // frames.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

int EngineTest::RunStill(double seconds, const std::function<void(bool hasChanged)>& onFrame) {
    // Like the window, it wakes on the millisecond after what is due, and after a frame that changes the
    // picture it runs the next one at once, unless a sleep came before that frame.
    constexpr double Tick = 1e-3;
    // Changes from before the call must not count for the first frame.
    Screen::TakeInvalidation();
    int frames = 0;
    bool hasChanged = false;
    bool hasSlept = false;
    for (double left = seconds; left > 0; ++frames) {
        const double due =
            hasChanged && !hasSlept ? 0 : std::ceil(Engine::SecondsUntilDue() / Tick) * Tick + Tick;
        // Work due in 0.2504 seconds gives 0.252, a sleep. Work due in 0.0052 gives 0.007, which
        // is raised to a full frame. The upper bound ends the last frame exactly at the end of the
        // time.
        const double frame = std::clamp(due, std::min(FrameSeconds, left), left);
        hasSlept = due > FrameSeconds;
        TheEngine->RunFrame(frame, hasSlept ? frame : 0);
        hasChanged = Screen::TakeInvalidation();
        left -= frame;
        if (onFrame) {
            onFrame(hasChanged);
        }
    }
    return frames;
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame, and once more when the time is up.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= limitSeconds) {
            return false;
        }
        RunFrames();
    }
    return true;
}

std::vector<std::string> EngineTest::TakeLog(LogLevel level) {
    const std::scoped_lock lock(_logMutex);
    std::vector<std::string> lines;
    std::erase_if(_log, [&](const auto& line) {
        // Only this very level matches, not graver ones; other lines stay for a later call.
        if (line.first == level) {
            lines.push_back(line.second);
        }
        return line.first == level;
    });
    return lines;
}

}  // namespace zezavedi::test
