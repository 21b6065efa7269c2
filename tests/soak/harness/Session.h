// One launch of the whole game, as the driver makes it, with a player's hands and a referee's eyes.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/launch/Launch.h"
#include "bot/Bot.h"
#include "bot/Referee.h"
#include "engine/base/Log.h"
#include "game/model/GameModes.h"

namespace zezavedi::test {

struct SessionSettings {
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 0;
    std::string Device = "phone";
    /// Laid over the device's profile, which is in the US and in English whatever the host's locale.
    std::string Patch = "{}";
    /// Files that take the place of shipped ones.
    std::optional<std::filesystem::path> Assets;
    /// A line of this level or a graver one is a fault. Without a level, none is.
    std::optional<LogLevel> FaultyLevel = LogLevel::Error;
    /// A tester may bend the rules.
    bool IsRefereed = true;
};

/// Whatever runs a frame throws at the first fault in the log or against the rules. Unless it has been
/// closed, the game ends as if it had been killed. With ZEZAVEDI_SOAK_LOG set, the log goes to standard
/// error.
class Session {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Session(const SessionSettings& settings);

    void RunFrame(double seconds = FrameSeconds);
    void Advance(double seconds, double frameSeconds = FrameSeconds);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, const Action& beforeRelease = {});
    /// Leaves the game for that long, and comes back to it.
    void VisitBackground(double seconds);
    void Close();

    /// Lets the bot play, and throws if the condition still does not hold after an hour of game time.
    void PlayUntil(std::string_view what, const std::function<bool()>& condition);
    /// By taps and the back key alone, from wherever the game is to the menu with nothing over it.
    void ReachMenu();
    /// From the menu, by taps: the mode's saved match, or else a new one to the target of that index.
    void OpenMatch(game::GameModes mode, int targetIndex = 0);

    Referee TheReferee;
    Bot TheBot;
    /// Called at the end of every frame.
    Action AfterFrame;

private:
    /// Taps the first of these controls that is within reach, and gives the game time to follow.
    bool Press(const std::vector<std::string>& names);
    /// A tester's floating buttons may have been dragged over the only way out.
    void PushOverlaysAside();
    void CheckLog();

    bool _isRefereed;
    std::mutex _logMutex;
    std::vector<std::string> _faultyLines;
    std::optional<app::Launch> _launch;
};

/// Writes assets that give the publisher's analytics keys, and a server on this machine that never answers.
void WriteUnreachableAnalytics(const std::filesystem::path& assets);

}  // namespace zezavedi::test
