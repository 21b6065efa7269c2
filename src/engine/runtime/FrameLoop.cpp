/*
 * Keeps the step tree behind a shared pointer to const and runs it stage by stage, depth first. An
 * installed tree is not edited in place: Append changes a copy and installs that, so a stage that
 * is running keeps the steps it began with.
 */
#include "engine/runtime/FrameLoop.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::FrameLoop {
namespace {

struct Installed {
    std::shared_ptr<const FrameStep> Root = std::make_shared<FrameStep>();
};

void RunStep(const FrameStep& step) {
    if (step.Run) {
        Guarded(step.Run);
    }
    for (const FrameStep& subStep : step.Steps) {
        RunStep(subStep);
    }
}

}  // namespace

FrameStep Current() {
    return *PerLaunch<Installed>().Root;
}

void Install(FrameStep root) {
    PerLaunch<Installed>().Root = std::make_shared<FrameStep>(std::move(root));
}

void Append(std::string_view stage, FrameStep step) {
    FrameStep root = Current();
    const auto found = std::ranges::find(root.Steps, stage, &FrameStep::Tag);
    if (found == root.Steps.end()) {
        throw std::invalid_argument(fmt::format("The frame loop has no stage \"{}\".", stage));
    }
    found->Steps.push_back(std::move(step));
    Install(std::move(root));
}

void Run() {
    const auto& installed = PerLaunch<Installed>();
    // Reads the root anew for each stage: if the stage at index 2 installs a tree of five, the
    // loop goes on with index 3 of the new tree and ends after index 4.
    for (std::size_t stage = 0; stage < installed.Root->Steps.size(); ++stage) {
        // Held for the stage, since one of its steps may install another loop.
        const auto root = installed.Root;
        RunStep(root->Steps[stage]);
    }
}

}  // namespace zezavedi::FrameLoop
