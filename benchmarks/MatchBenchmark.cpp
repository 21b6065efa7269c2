// What a match costs without drawing: one frame's logic on a full table, and whole matches against the clock.
#include <algorithm>
#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>

#include "app/launch/Launch.h"
#include "bot/Bot.h"
#include "bot/Match.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/board/Table.h"
#include "privacy/consent/ConsentProviders.h"
#include "shell/flow/Loader.h"
#include "support/Paths.h"

namespace zezavedi {
namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int FullTableTiles = 18;

/// Each iteration is one minute of fives, played by the bot on the driver's virtual clock.
void PlayFives(benchmark::State& state) {
    Log::SetEcho(false);
    const test::TemporaryFolder folder;
    // Written before the launch, which is given the same folder for its data.
    std::ofstream(folder.Path() / "prefs.json")
        << Preferences::ToJson({{std::string(privacy::TermsConsentProvider::DataKey), 1}});
    app::Launch launch(app::LaunchPlan({.AssetFolders = {test::SourceFolder() / "assets"},
                                        .DataFolder = folder.Path(),
                                        .Seed = 1,
                                        .OnVirtualClock = true}));

    std::vector<double> fullTableFrames;
    // The bot is handed this to run its frames. Just RunFrame lies between the two clock readings,
    // so the search for the match and the growth of the vector are not timed.
    const auto runFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        launch.Engine().RunFrame(FrameSeconds);
        const Microseconds spent = std::chrono::steady_clock::now() - start;
        // A frame without a match, or with fewer than 18 tiles on the table, is played but not
        // kept.
        if (const game::Managers* all = test::FindMatch(); all && all->table->Count() >= FullTableTiles) {
            fullTableFrames.push_back(spent.count());
        }
    };
    test::Bot bot(runFrame, 1);
    bot.StartsNextMatch = true;
    if (!bot.PlayUntil([] { return Scenes::CurrentName() == game::SceneNames::Menu; }, 60)) {
        state.SkipWithError("The game did not reach its menu.");
        return;
    }
    test::OpenMatch(game::GameModes::MULT_5);

    const double start = Time::Now();
    for ([[maybe_unused]] const auto iteration : state) {
        // The condition never holds, so the limit of 60 ends the call.
        benchmark::DoNotOptimize(bot.PlayUntil([] { return false; }, 60));
    }

    std::ranges::sort(fullTableFrames);
    // Of 1,000 sorted frames this takes index 990, which leaves nine slower ones. If the table was
    // never full, `at` throws rather than read an empty vector.
    state.counters["full_table_p99_us"] = fullTableFrames.at(fullTableFrames.size() * 99 / 100);
    state.counters["full_table_frames"] = static_cast<double>(fullTableFrames.size());
    // Game time over real time: kIsRate divides by the seconds measured, which UseRealTime makes
    // those of the wall clock. 60 iterations of 60 s are 3,600 game seconds, and 10 real seconds
    // for them would give 360.
    state.counters["times_real_time"] = benchmark::Counter(Time::Now() - start, benchmark::Counter::kIsRate);
}
BENCHMARK(PlayFives)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zezavedi
