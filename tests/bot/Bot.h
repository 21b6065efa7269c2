// Plays the human's seat with the pointer alone: legal moves, chosen at random, by drag and by tap.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "game/flow/GameManager.h"

namespace zezavedi {
class SceneObject;
}

namespace zezavedi::game {
class ButtonTile;
}

namespace zezavedi::test {

/// It has a random source of its own, so it does not disturb the deal.
class Bot {
public:
    /// `runFrame` runs one frame of the game. Whoever wants to watch or time every frame does so there.
    Bot(Action runFrame, std::uint64_t seed) : _runFrame(std::move(runFrame)), _random(seed) {}

    /// Whether it goes on from the result of a round, and from that of a match.
    bool StartsNextRound = true;
    bool StartsNextMatch = false;

    /// Does what the game is waiting for, if anything. It runs at least one frame.
    void Step();
    /// Steps until the condition holds; false if it still does not after that much game time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double limitSeconds = 3600);

private:
    bool Act(const game::Managers& all);
    bool DismissResult(const game::Managers& all);
    bool Draw(const game::Managers& all);
    bool Play(const game::Managers& all);
    /// False when the tile is within reach already.
    bool ScrollTowards(const game::ButtonTile& button);

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    bool Toss() { return _random.Range(0, 2) == 0; }

    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    Action _runFrame;
    Random _random;
};

}  // namespace zezavedi::test
