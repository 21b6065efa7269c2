// What a save costs the frame that asks for it; the disk is another thread's affair.
#include <benchmark/benchmark.h>

#include "engine/platform/Preferences.h"
#include "engine/runtime/Engine.h"
#include "support/Paths.h"

namespace zezavedi {
namespace {

void SavePreferences(benchmark::State& state) {
    const test::TemporaryFolder folder;
    const Engine engine({.PreferencesFile = folder.Path() / "prefs.json"});
    for (int key = 0; key < 100; ++key) {
        Preferences::SetString("record" + std::to_string(key), std::string(500, 'x'));
    }
    int turn = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        Preferences::SetInt("turn", ++turn);
        Preferences::Save();
    }
}
BENCHMARK(SavePreferences)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zezavedi
