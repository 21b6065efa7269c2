// A text lookup, which must not allocate.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/runtime/Engine.h"
#include "localization/LocalizationController.h"
#include "support/Paths.h"

namespace zezavedi {
namespace {

void LookUpText(benchmark::State& state) {
    const Engine engine(
        {.Application = {.SystemLanguage = "de"}, .AssetFolders = {test::SourceFolder() / "assets"}});
    LocalizationController::Load();
    // Made after the load, so that what loading allocates stays out of the count.
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] const auto iteration : state) {
        // The address can be taken because Get returns a reference. DoNotOptimize keeps a lookup
        // whose result is unused. An iteration makes two lookups, so its time is that of both.
        benchmark::DoNotOptimize(&LocalizationController::Get(StringIds::TextRules));
        benchmark::DoNotOptimize(
            &LocalizationController::Get("lc_months_september_short", "only in English"));
    }
}
BENCHMARK(LookUpText);

}  // namespace
}  // namespace zezavedi
