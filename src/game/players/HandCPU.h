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

    void RemoveButton(ButtonTile& button) override;
    /// How far along the screen its tiles start their flight to the table.
    float GetPositionOffset() const;

private:
    void SetDrewTileParent(ButtonTile& button) override { alignButtonWithAnchor(button); }
    /// Puts the button into the first row that has room.
    void alignButtonWithAnchor(ButtonTile& button);
    /// Fills the gap that a played tile leaves in the first row from the second.
    void HandleAnchorCPU(const ButtonTile& button);

    Ref<SceneObject> _anchorButtons1;
};

/// That of the left or the right seat, in a column of tiles that lie on their sides.
class SideHand final : public Hand {
public:
    SideHand(int seat, SideScrollCPU& column, SceneObject& canvasUI, ButtonTemplate buttonTemplate);

    void FillHand() override;
    void RemoveButton(ButtonTile& button) override;

private:
    void SetDrewTileParent(ButtonTile& button) override;
    void CentralizeHand(bool instant);

    Ref<SideScrollCPU> _sideScrollForButtonHand;
};

}  // namespace zezavedi::game
