// Lets code that is not a scene component run late in every frame. Main thread only.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/runtime/FrameLoop.h"

namespace zezavedi {

class PlayerLoopCallbacks {
public:
    /// The first use hooks the frame loop.
    static PlayerLoopCallbacks& Instance();
    PlayerLoopCallbacks();

    /// Runs after every component's late update, until it throws. An owner has one callback: a second is
    /// ignored, as is an empty one.
    void AddLateTick(const Owner& owner, Action callback);
    void RemoveLateTick(const Owner& owner);

private:
    struct Callback {
        Lifeline Life;
        std::shared_ptr<const Action> Call;
    };

    static void Pump(std::vector<Callback>& callbacks);

    std::vector<Callback> _update;
    std::vector<Callback> _fixedUpdate;
    std::vector<Callback> _lateUpdate;
};

namespace PlayerLoopUtils {

/// Inserts a step among the sub-steps of the first node, depth first, whose tag is `stage`.
bool InsertSystem(FrameStep& loop, std::string_view stage, const FrameStep& step, std::size_t index);

}  // namespace PlayerLoopUtils

}  // namespace zezavedi
