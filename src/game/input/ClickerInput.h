// Holds the tile that the human has selected, and plays it when the table is tapped.
#pragma once

#include "engine/scene/Component.h"

namespace zezavedi::game {

class ButtonTile;
class TileChecker;
class TurnController;

class ClickerInput : public Component {
public:
    /// The game scene's; null anywhere else.
    static ClickerInput* Instance();

    void SetupManager(TurnController& turnController, TileChecker& tileChecker);

    /// While set, as under a panel, taps on the table are ignored.
    bool DisableField() const { return _disableField; }
    void SetDisableField(bool disable) { _disableField = disable; }

    ButtonTile* GetSelectedPiece() const { return _selectedPiece.Get(); }
    /// Both take every tint, glow and hint off the hand and the table.
    void Select(ButtonTile& button);
    void unselect_tiles();

    /// Plays the selected tile, if it is legal and the turn is the human's.
    void PlayTile();

private:
    void OnStart() override;
    void Update() override;

    void SetButtonsToWhite();
    void ClearAids();

    Ref<TurnController> _turnController;
    Ref<TileChecker> _tileChecker;
    Ref<ButtonTile> _selectedPiece;
    bool _disableField = false;
};

}  // namespace zezavedi::game
