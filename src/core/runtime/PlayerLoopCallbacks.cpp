/*
 * Runs registered callbacks from inside the engine's frame loop. The constructor takes the current
 * loop, adds one step to each of three stages and installs the result; each step then pumps its
 * own list. Removing a callback only marks its entry, and the pump erases marked entries and those
 * of dead owners once its pass is over.
 */
#include "core/runtime/PlayerLoopCallbacks.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi {

PlayerLoopCallbacks& PlayerLoopCallbacks::Instance() {
    return PerLaunch<PlayerLoopCallbacks>();
}

PlayerLoopCallbacks::PlayerLoopCallbacks() {
    FrameStep loop = FrameLoop::Current();
    const auto inject = [&loop](std::string_view stage, std::string_view name,
                                std::vector<Callback>& callbacks) {
        // The step refers to the member list itself, so this object must stay in place for as long
        // as the installed loop can run.
        const FrameStep step{.Tag = "PlayerLoopCallbacks", .Run = [&callbacks] { Pump(callbacks); }};
        if (!PlayerLoopUtils::InsertSystem(loop, stage, step, 0)) {
            Log::Error("Unable to inject PlayerLoopCallbacks into the {} loop.", name);
        }
    };
    inject(FrameStage::Update, "Update", _update);
    inject(FrameStage::FixedUpdate, "FixedUpdate", _fixedUpdate);
    inject(FrameStage::PostLateUpdate, "LateUpdate", _lateUpdate);
    FrameLoop::Install(std::move(loop));
}

void PlayerLoopCallbacks::AddLateTick(const Owner& owner, Action callback) {
    // One callback per owner: a second one is ignored while the first is registered. After a
    // removal the old entry no longer matches, so the owner can register again at once.
    if (callback && std::ranges::find(_lateUpdate, owner.Life(), &Callback::Life) == _lateUpdate.end()) {
        _lateUpdate.push_back({owner.Life(), std::make_shared<const Action>(std::move(callback))});
    }
}

void PlayerLoopCallbacks::RemoveLateTick(const Owner& owner) {
    // Only marked, so that a pass that is running skips nobody.
    if (const auto found = std::ranges::find(_lateUpdate, owner.Life(), &Callback::Life);
        found != _lateUpdate.end()) {
        found->Life = {};
    }
}

void PlayerLoopCallbacks::Pump(std::vector<Callback>& callbacks) {
    // By index, because a callback that is added during the pass runs in it too.
    for (std::size_t index = 0; index < callbacks.size(); ++index) {
        // A copy, because a callback may add another and make the vector move its elements. The
        // copy also keeps the running action alive.
        const Callback callback = callbacks[index];
        try {
            if (callback.Life.IsAlive()) {
                (*callback.Call)();
            }
        } catch (...) {
            Log::Exception(std::current_exception());
            // A callback that throws is logged and dropped for good, while the rest of the pass
            // goes on.
            callbacks[index].Life = {};
        }
    }
    std::erase_if(callbacks, [](const Callback& callback) { return !callback.Life.IsAlive(); });
}

bool PlayerLoopUtils::InsertSystem(FrameStep& loop, std::string_view stage, const FrameStep& step,
                                   std::size_t index) {
    if (loop.Tag == stage) {
        // Limits the index to the number of steps: 5 in a stage with 2 steps means position 2, the
        // end.
        const auto position = static_cast<std::ptrdiff_t>(std::min(index, loop.Steps.size()));
        loop.Steps.insert(loop.Steps.begin() + position, step);
        return true;
    }
    // Searches depth first and stops at the first stage that matches, so the step is inserted at
    // most once.
    return std::ranges::any_of(loop.Steps,
                               [&](FrameStep& subStep) { return InsertSystem(subStep, stage, step, index); });
}

}  // namespace zezavedi
