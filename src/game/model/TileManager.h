// Makes the 28 tiles anew for every round, and deals them.
#pragma once

#include <vector>

#include "game/model/Tile.h"

namespace zezavedi::game {

class TileManager : public Component {
public:
    /// The tiles become children of `board`.
    void SetupManager(SceneObject& board) { _board = board; }
    void Init();
    void DestroyAllPieces();

    /// Deals a random tile; null when all have been dealt.
    Tile* GetTile();

    /// By id.
    const std::vector<Ref<Tile>>& AllTiles() const { return _allTiles; }
    /// Null for an unknown id.
    Tile* GetTileById(int id) const;
    Face* GetFaceById(int id) const;

private:
    Ref<SceneObject> _board;
    std::vector<Ref<Tile>> _allTiles;
    std::vector<Ref<Tile>> _undealt;
};

}  // namespace zezavedi::game
