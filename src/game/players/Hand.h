// The tiles that a seat holds, and the row of buttons that shows them.
#pragma once

#include <functional>
#include <vector>

#include "game/input/ButtonTile.h"
#include "game/model/Tile.h"

namespace zezavedi::game {

class Board;
class ScrollMiddle;
class TileManager;
struct MatchState;

/// Makes the button of a tile under a parent.
using ButtonTemplate = std::function<ButtonTile&(Tile& piece, SceneObject& parent)>;

class Hand : public Component {
public:
    void SetupManager(Board& board, TileManager& tileManager);
    /// Deals the hand, or restores that of a saved round.
    virtual void FillHand();
    /// Lines the tiles themselves up far above or far below the table, where they wait to be played.
    void MoveHandUp();
    void MoveHandDown();

    int Seat() const { return _seat; }
    const std::vector<Ref<ButtonTile>>& Buttons() const { return _buttons; }
    /// The tiles behind the buttons, in their order.
    std::vector<Pips> ButtonPips() const;
    /// The tiles as dealt and drawn. They outlast the buttons, to be counted when the round ends.
    std::vector<Pips> PiecePips() const;

    /// Takes a tile that has left the boneyard.
    void DrawTile(Tile& tile) { CreateButton(tile); }
    /// Takes the boneyard's first tile, whose button appears once the boneyard's own has flown over. False
    /// when there is none.
    bool DrawTileCPU();

    virtual void RemoveButton(ButtonTile& button);
    void DisableButtons();
    void DestroyAllButtons();
    /// Suits the row to the number of tiles.
    virtual void RefreshButtonsPositions() {}

protected:
    /// A new button waits under `canvasUI`, out of sight, until it is put into its row.
    Hand(int seat, SceneObject& row, SceneObject& canvasUI, ButtonTemplate buttonTemplate);

    SceneObject& GetAnchorButtons() const { return *_anchorButtons; }
    virtual void SetDrewTileParent(ButtonTile& button) = 0;

private:
    void LoadTiles(const MatchState& round);
    void GetStartingTiles();
    /// Both take the tile into the hand. The second leaves its button waiting out of sight.
    void CreateButton(Tile& tile);
    ButtonTile& CreateButtonWhenDraw(Tile& tile);
    void MoveHand(float y);

    int _seat;
    Ref<SceneObject> _anchorButtons;
    Ref<SceneObject> _canvasUI;
    ButtonTemplate _buttonTemplate;
    Ref<Board> _board;
    Ref<TileManager> _tileManager;
    std::vector<Ref<Tile>> _pieces;
    std::vector<Ref<ButtonTile>> _buttons;
};

/// Face up, in a row that scrolls when it is long.
class HandPlayer final : public Hand {
public:
    HandPlayer(ScrollMiddle& row, SceneObject& canvasUI, ButtonTemplate buttonTemplate);

    void RemoveButton(ButtonTile& button) override;
    void RefreshButtonsPositions() override;

private:
    void SetDrewTileParent(ButtonTile& button) override;

    Ref<ScrollMiddle> _scroller;
    bool _hasNewTile = false;
};

}  // namespace zezavedi::game
