// Counts the time for which the game has the focus, and hands it on in whole steps.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zezavedi::analytics {

class PlaytimeTracker final : public Component {
public:
    explicit PlaytimeTracker(std::function<void(int seconds)> increasePlaytime)
        : _increasePlaytime(std::move(increasePlaytime)) {}

private:
    void Update() override;
    /// A still screen runs no frame unless one is due, so the next step is made due.
    void WakeWhenNextStepIsDue();

    std::function<void(int seconds)> _increasePlaytime;
    float _playtimeInSeconds = 0;
    Tween _nextStep;
};

}  // namespace zezavedi::analytics
