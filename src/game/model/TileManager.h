// Makes the 28 tiles anew for every round, and deals them.
#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "game/model/Tile.h"

namespace zezavedi::game {

class TileManager : public Component {
public:
    /// The tiles become children of `board`.
    void SetupManager(SceneObject& board) { _board = board; }
    void Init() { CreateAllTiles(); }
    void DestroyAllPieces();

    /// Deals a random tile; null when all have been dealt.
    Tile* GetTile();

    /// By id.
    const std::vector<Ref<Tile>>& AllTiles() const { return _allTiles; }
    /// Null for an unknown id.
    Tile* GetTileById(int id) const;
    Face* GetFaceById(int id) const;
    /// The picture of a tile that is held face down.
    static Sprite GetBackButton();

private:
    void CreateAllTiles();

    Ref<SceneObject> _board;
    std::vector<Ref<Tile>> _allTiles;
    /// Not dealt yet.
    std::vector<Ref<Tile>> _pieces;
};

}  // namespace zezavedi::game
