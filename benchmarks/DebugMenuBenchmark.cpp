// A history of 5,000 messages must scroll at the full frame rate, even without a graphics card.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/launch/Launch.h"
#include "contracts/Services.h"
#include "core/bus/IMediator.h"
#include "debug/DebugPages.h"
#include "engine/base/Log.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/graphics/rendering/SoftwarePainter.h"
#include "engine/input/Input.h"
#include "support/PageTester.h"
#include "support/Paths.h"

namespace zezavedi {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr glm::ivec2 WindowSize{540, 960};
constexpr int MessageCount = 5000;

struct TilePlayed : IHistoryTracked {};
ZZ_RECORD(TilePlayed, (IHistoryTracked), ());

/// Each iteration is one frame, drawn. A message arrives every second, so that each refresh has a new text.
void ScrollHistory(benchmark::State& state) {
    Log::SetEcho(false);
    const test::TemporaryFolder folder;
    app::Launch launch(app::LaunchPlan({.AssetFolders = {test::SourceFolder() / "assets"},
                                        .DataFolder = folder.Path(),
                                        .Seed = 1,
                                        .OnVirtualClock = true}));
    for (int frame = 0; frame < 60; ++frame) {
        launch.Engine().RunFrame(FrameSeconds);
    }
    IMediator& bus = *Services::Mediator();
    for (int message = 0; message < MessageCount; ++message) {
        bus.Send(TilePlayed());
    }
    const test::PageTester page(DeclareMediatorDebugPage());
    SoftwarePainter painter;
    Renderer renderer(painter);
    InputFeed::PointerMove({540, 600});

    std::vector<double> milliseconds;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        if (milliseconds.size() % 60 == 0) {
            bus.Send(TilePlayed());
        }
        InputFeed::Wheel({0, -1});
        launch.Engine().RunFrame(FrameSeconds);
        renderer.DrawFrame(WindowSize);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The first frame builds the page.
    std::sort(milliseconds.begin() + 1, milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
    // That it was the long history that scrolled.
    const std::string history = page.RichValue("All Data");
    state.counters["lines"] = static_cast<double>(std::count(history.begin(), history.end(), '\n'));
    state.counters["scrolled_px"] =
        page.Find<TextControl>("All Data").Object().Parent()->AnchoredPosition().y;
}
BENCHMARK(ScrollHistory)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zezavedi
