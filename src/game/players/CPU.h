// The computer's seat: it chooses its moves, and grows stronger or weaker with the human's results.
#pragma once

#include "game/players/HandCPU.h"
#include "game/players/Player.h"

namespace zezavedi::game {

class TileChecker;

class CPU final : public Player {
public:
    CPU(HandCPU& hand, SceneObject& passTurnFlag);

    /// Also loads the stored difficulty.
    void SetupManager(TileChecker& tileChecker);

    /// Has it open the round with this tile.
    void SetChoosedButton(ButtonTile* button) { _choosedButton = button; }
    /// Null when no tile fits.
    ButtonTile* ChooseTileButton();
    /// The open end for the tile chosen last; null when any fitting end will do.
    Face* RetriveChoosedFace() const { return _choosedFaceOut.Get(); }
    float GetPositionOffset() const { return _rows->GetPositionOffset(); }

    /// Learns, after a round, whether the human is at least level in the match.
    void CheckStraight(bool won);

private:
    void MoveHand() override { GetHand().MoveHandDown(); }

    Ref<HandCPU> _rows;
    Ref<TileChecker> _tileChecker;
    Ref<ButtonTile> _choosedButton;
    Ref<Face> _choosedFaceOut;
    int _currentValueToMeasureWinOrLosses = 0;
};

}  // namespace zezavedi::game
