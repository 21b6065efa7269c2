// Whole matches by the bot, over every mode, difficulty and target, in one long launch on each screen.
// No error may be logged, no rule broken, and the memory may not grow.
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "engine/platform/Preferences.h"
#include "game/save/Statistics.h"
#include "soak/harness/Run.h"
#include "soak/harness/Session.h"
#include "support/Paths.h"

namespace zezavedi::test {
namespace {

using namespace game;

constexpr std::array Devices{"phone", "notch-phone", "tablet"};
constexpr int Choices = 3;
/// By then every bounded history and cache is full.
constexpr int WarmUpMatches = 50;
/// The least of so many readings counts, since any one may include a file that is being written.
constexpr int MatchesPerMeasure = 10;
constexpr double AllowedGrowth = 1.05;
constexpr double BytesPerKibibyte = 1024;

struct Memory {
    double ResidentKibibytes;
    /// Much the finer measure of a leak, since most of what is resident is code.
    double HeapKibibytes;
};

Memory MeasureMemory() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    return {residentPages * getpagesize() / BytesPerKibibyte,
            static_cast<double>(heap.uordblks + heap.hblkhd) / BytesPerKibibyte};
}

void CheckGrowth(const char* device, const char* kind, std::span<const Memory> history,
                 double Memory::*measured) {
    const auto least = [measured](std::span<const Memory> some) {
        return std::ranges::min(some.last(MatchesPerMeasure), {}, measured).*measured;
    };
    const double warm = least(history.first(WarmUpMatches));
    const double last = least(history);
    fmt::print("{}: {} memory {:.0f} KiB after {} matches, {:.0f} KiB at the end ({:+.1f} %).\n", device,
               kind, warm, WarmUpMatches, last, 100 * (last / warm - 1));
    Require(last <= warm * AllowedGrowth, "The {} memory grows.", kind);
}

int MatchesRecorded() {
    int played = 0;
    for (const GameModes mode : EnumValues<GameModes>()) {
        Statistics::LoadStatistics(mode);
        played += Statistics::GetGamesPlayed();
    }
    return played;
}

/// Each device starts at another place in the cycle of modes, difficulties and targets.
void PlayMatches(int deviceIndex, int count, std::uint64_t seed, std::atomic<int>& matches,
                 std::atomic<int>& moves) {
    const char* device = Devices.at(deviceIndex);
    const TemporaryFolder folder;
    Session game({.DataFolder = folder.Path(), .Seed = seed, .Device = device});
    game.ReachMenu();

    std::vector<Memory> history(count);
    for (int played = 1; played <= count; ++played) {
        const int cycle = played - 1 + deviceIndex * (1 + Choices);
        Preferences::SetInt("difficulty_ia", cycle / Choices % Choices);
        game.OpenMatch(static_cast<GameModes>(cycle % Choices), (played - 1) / (Choices * Choices) % Choices);
        game.PlayUntil("the match's end", [&] { return game.TheReferee.MatchesSeen() == played; });
        game.ReachMenu();
        Require(MatchesRecorded() == played, "{} matches are recorded as {}.", played, MatchesRecorded());
        ++matches;
        history[played - 1] = MeasureMemory();
    }
    moves += game.TheReferee.MovesSeen();

    if (count > WarmUpMatches) {
        CheckGrowth(device, "resident", history, &Memory::ResidentKibibytes);
        CheckGrowth(device, "heap", history, &Memory::HeapKibibytes);
    }
    game.Close();
}

}  // namespace
}  // namespace zezavedi::test

int main(int argc, char** argv) {
    using namespace zezavedi::test;
    const Run run("matches", 1000, argc, argv);
    std::atomic<int>& matches = NewTally();
    std::atomic<int>& moves = NewTally();
    const int cases = std::min<int>(Devices.size(), run.Count());
    const int status = run.Cases(cases, [&](int index) {
        PlayMatches(index, run.ShareOf(index, cases), run.SeedOf(index), matches, moves);
    });
    fmt::print("{} matches of {} moves were played.\n", matches.load(), moves.load());
    return status;
}
