// Real SIGKILLs in the middle of a match, each followed by a launch. The match must reopen by itself, at most
// one turn back, with no points and no result lost or counted twice.
//
// A process that is killed cannot say how far it had come. So each life is first rehearsed on a copy of the
// data folder; the same seed then takes the victim along the same course, up to the frame chosen for its end.
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "bot/Match.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/flow/Game.h"
#include "game/flow/Snapshot.h"
#include "game/rules/Score.h"
#include "game/save/Statistics.h"
#include "shell/flow/Loader.h"
#include "soak/harness/Run.h"
#include "soak/harness/Session.h"
#include "support/Paths.h"

namespace zezavedi::test {
namespace {

using namespace game;
using namespace std::chrono_literals;

constexpr int KillsPerCase = 25;
/// How long a life goes on after its first round has ended.
constexpr std::size_t AfterRoundFrames = 600;
/// Frames run far faster than on a phone, and the disk does not: it is given half of the shortest turn to
/// write.
constexpr std::size_t DiskFrames = 12;
/// The signal comes up to 2 to this power microseconds after its frame has begun: in the frame, in the write
/// that follows it, or after both.
constexpr double LongestDelayExponent = 12;

/// What one frame showed.
struct Moment {
    /// The statistics, the scores and the round, as far as they have to last. Empty before the game has
    /// opened.
    std::string Position;
    /// Counts the changes of seat and of round.
    int Turn = 0;
    bool IsRoundOver = false;
};

using Course = std::vector<Moment>;

/// One launch: it waits for the match to reopen, or else starts one, and then plays on.
class Life {
public:
    Life(const std::filesystem::path& folder, GameModes mode, std::uint64_t seed)
        : _mode(mode), _game({.DataFolder = folder, .Seed = seed}) {
        _game.TheBot.StartsNextMatch = true;
    }

    /// `afterFrame` is given the course so far.
    Course Play(const std::function<void(const Course&)>& afterFrame = {}) {
        _game.AfterFrame = [&] {
            _course.push_back(Look());
            if (afterFrame) {
                afterFrame(_course);
            }
        };
        if (!Preferences::HasKey(EnumName(_mode))) {
            _game.ReachMenu();
        }
        _game.PlayUntil("the game to open", [] { return FindMatch() || IsInMenu(); });
        _game.OpenMatch(_mode);
        _game.PlayUntil("the round's end", [this] { return _game.TheReferee.RoundsSeen() > 0; });
        const std::size_t end = _course.size() + AfterRoundFrames;
        _game.PlayUntil("the life's end", [&] { return _course.size() >= end; });
        return _course;
    }

private:
    static bool IsInMenu() { return Scenes::CurrentName() == SceneNames::Menu; }

    Moment Look() {
        const Managers* all = FindMatch();
        if (!all && !IsInMenu()) {
            return _course.empty() ? Moment() : _course.back();
        }
        Statistics::LoadStatistics(_mode);
        Moment moment{fmt::format("{} played, {} won, {} lost;", Statistics::GetGamesPlayed(),
                                  Statistics::GetGamesWon(), Statistics::GetGamesLost())};
        std::array<int, 2> scores{};
        int seat = NoSeat;
        if (all) {
            const GameState& state = Game::CurrentState();
            moment.IsRoundOver = state.game_over || state.currentMatch.game_over;
            if (!state.game_over) {
                scores = {all->score->CurrentScorePlayer(), all->score->CurrentScoreCPU()};
            }
            // A round in which no tile has been played may be dealt anew.
            if (const MatchState round = TakeSnapshot(*all); !moment.IsRoundOver && !round.board.empty()) {
                moment.Position += round.ToString() + ';';
                seat = round.currentPlayer;
            }
        }
        moment.Position += fmt::format(" {}:{}", scores[0], scores[1]);
        const int lastSeat = std::exchange(_seat, seat);
        // The first tile belongs to the turn in which it is played.
        _turn += seat != lastSeat && lastSeat != NoSeat ? 1 : 0;
        moment.Turn = _turn;
        return moment;
    }

    GameModes _mode;
    Session _game;
    Course _course;
    int _seat = NoSeat;
    int _turn = 0;
};

Course Rehearse(const std::filesystem::path& folder, GameModes mode, std::uint64_t seed) {
    const TemporaryFolder copy;
    std::filesystem::copy(folder, copy.Path(), std::filesystem::copy_options::recursive);
    return Life(copy.Path(), mode, seed).Play();
}

/// Chance alone would seldom hit the frames that matter most: those that save a turn, and the round's end.
std::size_t ChooseLastFrame(const Course& course, Random& random) {
    std::vector<std::size_t> turnEnds;
    std::size_t roundEnd = 0;
    for (std::size_t frame = 1; frame < course.size(); ++frame) {
        if (course[frame].Turn != course[frame - 1].Turn) {
            turnEnds.push_back(frame);
        }
        if (course[frame].IsRoundOver && roundEnd == 0) {
            roundEnd = frame;
        }
    }
    const auto below = [&random](std::size_t limit) { return random.Range(0, static_cast<int>(limit)); };
    switch (random.Range(0, 4)) {
        case 0: return turnEnds[below(turnEnds.size())];
        case 1: return roundEnd;
        case 2: return roundEnd + below(AfterRoundFrames);
        default: return 1 + below(course.size() - 1);
    }
}

void AwaitDisk(const std::filesystem::path& folder, GameModes mode) {
    const std::string key = EnumName(mode);
    const std::string object = Preferences::ToJson({{key, Preferences::GetString(key)}});
    const std::string member = object.substr(1, object.size() - 2);
    while (Preferences::HasKey(key) &&
           Files::Read(folder / "prefs.json", LargestTestFileBytes).value_or("").find(member) ==
               std::string::npos) {
        std::this_thread::sleep_for(1ms);
    }
}

void LiveAndBeKilled(const std::filesystem::path& folder, GameModes mode, std::uint64_t seed,
                     const Course& rehearsed, std::size_t lastFrame, std::chrono::duration<double> delay) {
    const pid_t victim = Fork("The victim", [&] {
        Life(folder, mode, seed).Play([&](const Course& course) {
            const std::size_t frame = course.size() - 1;
            Require(course[frame].Position == rehearsed[frame].Position, "The same seed gave another game.");
            if (frame + DiskFrames == lastFrame) {
                AwaitDisk(folder, mode);
            } else if (frame + 1 == lastFrame) {
                std::thread([delay] {
                    std::this_thread::sleep_for(delay);
                    kill(getpid(), SIGKILL);
                }).detach();
            }
            while (frame == lastFrame) {
                pause();
            }
        });
    });
    int status = 0;
    waitpid(victim, &status, 0);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "The victim did not live to be killed.");
}

/// Where the game may reopen: in the last turn or the one before, but never before a result that was stored.
std::vector<std::string> PositionsToReopenAt(const Course& course, std::size_t lastFrame) {
    std::vector<std::string> positions;
    for (std::size_t frame = 0; frame <= lastFrame; ++frame) {
        const Moment& moment = course[frame];
        if (moment.IsRoundOver && frame + DiskFrames <= lastFrame) {
            positions.clear();
        }
        const bool isNew = positions.empty() || positions.back() != moment.Position;
        if (isNew && !moment.Position.empty() && moment.Turn >= course[lastFrame - 1].Turn - 1) {
            positions.push_back(moment.Position);
        }
    }
    return positions;
}

struct Tallies {
    std::atomic<int>& Kills = NewTally();
    std::atomic<int>& AtResults = NewTally();
    std::atomic<int>& SetBack = NewTally();
};

void KillAgainAndAgain(GameModes mode, int kills, std::uint64_t seed, const Tallies& tallies) {
    const TemporaryFolder folder;
    Random random(seed);
    std::vector<std::string> allowed;
    for (int done = 0;; ++done) {
        const std::uint64_t lifeSeed = random.NextBits();
        const Course course = Rehearse(folder.Path(), mode, lifeSeed);
        const std::string& reopened = std::ranges::find_if(course, [](const Moment& moment) {
                                          return !moment.Position.empty();
                                      })->Position;
        if (!allowed.empty()) {
            Require(std::ranges::count(allowed, reopened) > 0,
                    "After kill {} the game opened at\n  {}\nand not at one of\n  {}", done, reopened,
                    fmt::join(allowed, "\n  "));
            ++tallies.Kills;
            tallies.SetBack += reopened != allowed.back() ? 1 : 0;
        }
        if (done == kills) {
            return;
        }

        const std::size_t lastFrame = ChooseLastFrame(course, random);
        const auto delay = 1us * std::exp2(LongestDelayExponent * random.Fraction());
        LiveAndBeKilled(folder.Path(), mode, lifeSeed, course, lastFrame, delay);
        tallies.AtResults += course[lastFrame].IsRoundOver ? 1 : 0;
        allowed = PositionsToReopenAt(course, lastFrame);
        if (allowed.empty()) {
            allowed = {reopened};
        }
    }
}

}  // namespace
}  // namespace zezavedi::test

int main(int argc, char** argv) {
    using namespace zezavedi;
    using namespace zezavedi::test;
    const Run run("kills", 500, argc, argv);
    const Tallies tallies;
    const auto modes = EnumValues<game::GameModes>();
    const int cases = std::max<int>(modes.size(), run.CasesOf(KillsPerCase));
    const int status = run.Cases(cases, [&](int index) {
        KillAgainAndAgain(modes[index % modes.size()], run.ShareOf(index, cases), run.SeedOf(index), tallies);
    });
    fmt::print("{} kills were survived: {} came at a result, and {} cost the last move.\n",
               tallies.Kills.load(), tallies.AtResults.load(), tallies.SetBack.load());
    return status;
}
