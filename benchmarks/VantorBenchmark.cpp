// What an event of the publisher's analytics costs the main thread, by the number that are waiting.
#include <benchmark/benchmark.h>

#include "analytics/vantor/client/Vantor.h"
#include "analytics/vantor/events/GameEvents.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "support/Paths.h"

namespace zezavedi::analytics::corvanta {
namespace {

// Few enough that the queue stays near the length it was given.
constexpr int EventsMeasured = 1000;

void QueueMatch() {
    Match event;
    event.GameMode.Set("MULT_5");
    event.LevelIndex.Set(3);
    event.Score.Set(75);
    event.UserEngagementTimeMs.Set(5200);
    event.Queue();
}

void QueueVantorEvent(benchmark::State& state) {
    const test::TemporaryFolder folder;
    const Engine engine({.Application = {.DataFolder = folder.Path()}});
    Log::SetEcho(false);
    Vantor& client = Vantor::Instance();
    client.Setup(
        {Secret("0a1b2c3d-0000-4000-8000-00000000a91e"), Secret("9f8e7d6c-0000-4000-8000-0000000051a7")});
    client.SetUserId("0123456789abcdef0123456789abcdef");
    client.SetSessionId("5e1f0c3a-7b42-4d19-9a6e-2c8d41f7b530");
    for (std::int64_t waiting = 0; waiting < state.range(0); ++waiting) {
        QueueMatch();
    }
    for ([[maybe_unused]] const auto iteration : state) {
        QueueMatch();
    }
}
BENCHMARK(QueueVantorEvent)->Arg(0)->Arg(10'000)->Iterations(EventsMeasured)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zezavedi::analytics::corvanta
