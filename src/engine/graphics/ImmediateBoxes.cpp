/*
 * Gathers the boxes asked for during a frame and makes them the shown list in the frame loop's
 * layout stage. The first Draw of a launch adds that step.
 */
#include "engine/graphics/ImmediateBoxes.h"

#include <utility>

#include "engine/base/PerLaunch.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Screen.h"

namespace zezavedi::ImmediateBoxes {
namespace {

struct State {
    std::vector<ImmediateBox> Requested;
    std::vector<ImmediateBox> Shown;
    bool StepAdded = false;
};

void ShowRequested() {
    auto& state = PerLaunch<State>();
    // The same boxes asked for again in every frame cause no redraw.
    if (state.Shown != state.Requested) {
        Screen::Invalidate();
    }
    // Leaves the request list empty, so a box that is not asked for again disappears.
    state.Shown = std::exchange(state.Requested, {});
}

}  // namespace

void Draw(ImmediateBox box) {
    auto& state = PerLaunch<State>();
    if (!std::exchange(state.StepAdded, true)) {
        FrameLoop::Append(FrameStage::Layout, {.Tag = "ImmediateBoxes", .Run = ShowRequested});
    }
    state.Requested.push_back(std::move(box));
}

const std::vector<ImmediateBox>& Shown() {
    return PerLaunch<State>().Shown;
}

}  // namespace zezavedi::ImmediateBoxes
