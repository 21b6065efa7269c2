// Plays the game's sounds while the sound option is on. A new sound cuts off the one that is playing.
#pragma once

#include "core/runtime/SingletonComponent.h"

namespace zezavedi::game {

class SoundManager final : public SingletonComponent<SoundManager> {
public:
    static bool IsSoundOn();

    void PlayClick() const { Play("sounds/click.wav"); }
    void PlayEnterTile() const { Play("sounds/enter_tile.wav"); }
    void PlayScored() const { Play("sounds/scored.wav"); }
    void PlayEndRound() const { Play("sounds/end_round.wav"); }
    void PlayEndWin() const { Play("sounds/victory.wav"); }

private:
    static void Play(const char* clip);
};

}  // namespace zezavedi::game
