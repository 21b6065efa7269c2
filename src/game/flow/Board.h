// Holds the boneyard, rebuilds the table of a saved round, and sweeps the table when a round ends.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

class Table;
class Tile;
class TileChecker;
class TileManager;
class TurnController;
class Zoom;
struct MatchState;

/// The tiles are its object's children.
class Board : public Component {
public:
    /// A switch for testers: the whole set is dealt to the two hands, and the boneyard is empty.
    static bool FullHand();
    static void SetFullHand(bool on);

    /// `playerRow` is the row of the human's tiles.
    explicit Board(SceneObject& playerRow) : _anchorPlayer(playerRow) {}

    void SetupManager(Zoom& zoom, TileManager& tileManager, Table& table, TileChecker& tileChecker,
                      TurnController& turnController);
    void Init();

    /// In the order of drawing.
    const std::vector<Ref<Tile>>& GraveyardTiles() const { return _graveyardTiles; }
    /// The size of the boneyard at the deal.
    static int GetGraveYardQuantity();
    /// Takes the boneyard's first tile; null when it is empty.
    Tile* DrawTile();

    Table& GetTable() const;
    void SetCameraOn();
    void SetCameraOff();

    /// How long after `Init` the last tile of a saved table comes to rest.
    float RebuildSeconds() const { return _rebuildSeconds; }

    /// Sweeps the tiles off the table, and then has the hands revealed.
    void EndingAnimation();

private:
    void LoadGameTiles(const MatchState& round);
    void RestoreLinks(const MatchState& round);
    void FlyTilesIn();

    Ref<SceneObject> _anchorPlayer;
    Ref<Zoom> _zoom;
    Ref<TileManager> _tileManager;
    Ref<Table> _table;
    Ref<TileChecker> _tileChecker;
    Ref<TurnController> _turnController;
    std::vector<Ref<Tile>> _graveyardTiles;
    Owner _round;
    float _rebuildSeconds = 0;
};

}  // namespace zezavedi::game
