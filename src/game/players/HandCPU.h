// The hands that are held face down.
#pragma once

#include "game/players/Hand.h"

namespace zezavedi::game {

class SideScrollCPU;

/// The computer's, in up to two rows at the top of the screen.
class HandCPU final : public Hand {
public:
    HandCPU(SceneObject& firstRow, SceneObject& secondRow, SceneObject& canvasUI,
            ButtonTemplate buttonTemplate);

    /// Fills the gap that a tile leaves in the first row from the second.
    void RemoveButton(ButtonTile& button) override;
    /// How far along the screen its tiles start their flight to the table.
    float GetPositionOffset() const;

private:
    void PutInRow(ButtonTile& button) override;

    Ref<SceneObject> _secondRow;
};

/// That of the left or the right seat, in a column of tiles that lie on their sides.
class SideHand final : public Hand {
public:
    SideHand(int seat, SideScrollCPU& column, SceneObject& canvasUI, ButtonTemplate buttonTemplate);

    void FillHand() override;
    void RemoveButton(ButtonTile& button) override;

private:
    void PutInRow(ButtonTile& button) override;
    void CentralizeHand(bool instant);

    Ref<SideScrollCPU> _column;
};

}  // namespace zezavedi::game
