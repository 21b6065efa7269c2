// The computer's seat: it chooses its moves, and grows stronger or weaker with the human's results.
#pragma once

#include <optional>

#include "game/players/HandCPU.h"
#include "game/players/Player.h"

namespace zezavedi::game {

class TileChecker;

class CPU final : public Player {
public:
    struct Choice {
        ButtonTile* Button = nullptr;
        /// Null when any fitting end will do.
        Face* End = nullptr;
    };

    CPU(HandCPU& hand, SceneObject& passTurnFlag);

    /// Also loads the stored difficulty.
    void SetupManager(TileChecker& tileChecker);

    /// Has it open the round with this tile.
    void SetChoosedButton(ButtonTile* button) { _choosedButton = button; }
    /// Nothing when no tile fits.
    std::optional<Choice> ChooseTileButton() const;
    float GetPositionOffset() const { return _rows->GetPositionOffset(); }

    /// Learns, after a round, whether the human is at least level in the match.
    void CheckStraight(bool won);

private:
    Ref<HandCPU> _rows;
    Ref<TileChecker> _tileChecker;
    Ref<ButtonTile> _choosedButton;
    int _straight = 0;
};

}  // namespace zezavedi::game
