// Counts the time for which the game has the focus, and hands it on in whole steps.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Component.h"

namespace zezavedi::analytics {

class PlaytimeTracker final : public Component {
public:
    explicit PlaytimeTracker(std::function<void(int seconds)> increasePlaytime)
        : _increasePlaytime(std::move(increasePlaytime)) {}

private:
    void Update() override;

    std::function<void(int seconds)> _increasePlaytime;
    float _playtimeInSeconds = 0;
};

}  // namespace zezavedi::analytics
