// Sending an untracked message to one listener should cost at most three plain calls.
#include <functional>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "core/bus/Mediator.h"

namespace zezavedi {
namespace {

struct Tick {
    int Count = 0;
};
ZZ_RECORD(Tick, (), (Count));

// The yardstick for SendToOneListener: the same listener body, reached through a std::function.
void PlainFunctionCall(benchmark::State& state) {
    std::function<void(const Tick&)> listener = [](const Tick& tick) {
        benchmark::DoNotOptimize(tick.Count);
    };
    // Hides the function's contents from the optimiser, which might otherwise see the lambda and
    // inline it.
    benchmark::DoNotOptimize(listener);
    for ([[maybe_unused]] auto iteration : state) {
        listener(Tick{1});
    }
}
BENCHMARK(PlainFunctionCall);

void SendToOneListener(benchmark::State& state) {
    Mediator mediator;
    IMediator* bus = &mediator;
    bus->Listen<Tick>(mediator, [](const Tick& tick) { benchmark::DoNotOptimize(tick.Count); });
    // The compiler can no longer assume that the pointer leads to this mediator.
    benchmark::DoNotOptimize(bus);
    // Made after Listen, so that registering the listener is not counted.
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        bus->Send(Tick{1});
    }
}
BENCHMARK(SendToOneListener);

}  // namespace
}  // namespace zezavedi
