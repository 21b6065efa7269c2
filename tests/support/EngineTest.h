// The fixture of every test that needs a running engine: a virtual clock, the shipped assets, a data
// folder of its own, and the log kept for inspection.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "support/Paths.h"

namespace zezavedi::test {

/// A test fails if it leaves an error or an exception in the log that it has not taken.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Closes the engine and makes a new one from `Settings`, on the same data folder.
    void Relaunch();
    /// The same without closing, as after a crash.
    virtual void KillAndRelaunch();

    void RunFrames(int count = 1);
    void Advance(double seconds);
    /// Runs frames as a still window does, for that long: each one sleeps until the engine has work, or
    /// lasts a frame when something is due at once or the last frame, which no sleep came before, changed
    /// the picture. Returns the number of frames, that is of wake-ups. `onFrame` learns after each whether it
    /// changed the picture.
    int RunStill(double seconds, const std::function<void(bool hasChanged)>& onFrame = {});
    /// Runs frames until the condition holds; false if it still does not after that much time.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Removes and returns the lines of one level logged so far.
    std::vector<std::string> TakeLog(LogLevel level);

    TemporaryFolder Folder;
    EngineSettings Settings;
    std::optional<Engine> TheEngine;
    /// An owner for the test's own subscriptions and tweens.
    Owner Scope;

private:
    void StartEngine();

    std::mutex _logMutex;
    std::vector<std::pair<LogLevel, std::string>> _log;
};

}  // namespace zezavedi::test
