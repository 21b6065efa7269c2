/*
 * Makes a set of tiles on the board, parks them out of sight, and deals them by taking them from a
 * second list. SetupManager must have named the board before Init.
 */
#include "game/model/TileManager.h"

#include "engine/base/Random.h"
#include "game/model/TextureManager.h"
#include "game/model/TileTemplate.h"

namespace zezavedi::game {
namespace {

constexpr Vec3 OutOfSight{-50, 0, 0};

}  // namespace

void TileManager::CreateAllTiles() {
    const Sprite body = TextureManager::GetFaceById(TextureManager::BlankBody);
    _allTiles.clear();
    for (int id = 0; id < TileCount; ++id) {
        Tile& tile = CreateTile(id, body, *_board);
        tile.Object().SetPosition(OutOfSight);
        // Tiles are added in the order of their ids, so an id is also the index that GetTileById
        // uses.
        _allTiles.emplace_back(tile);
    }
    _pieces = _allTiles;
}

void TileManager::DestroyAllPieces() {
    // The list is emptied first, so no lookup during the loop can return a tile that is being
    // destroyed.
    for (const Ref<Tile>& tile : std::exchange(_allTiles, {})) {
        tile->Object().Destroy();
    }
    _pieces.clear();
}

Tile* TileManager::GetTile() {
    if (_pieces.empty()) {
        return nullptr;
    }
    const auto chosen = _pieces.begin() + Random::Shared().Range(0, static_cast<int>(_pieces.size()));
    Tile* tile = chosen->Get();
    _pieces.erase(chosen);
    return tile;
}

Tile* TileManager::GetTileById(int id) const {
    return id >= 0 && id < std::ssize(_allTiles) ? _allTiles[id].Get() : nullptr;
}

Face* TileManager::GetFaceById(int id) const {
    // The id is checked before it is divided, because -1 / 4 is 0 and NoId would pass for tile 0.
    const Tile* tile = IsFaceId(id) ? GetTileById(TileIdOf(id)) : nullptr;
    return tile ? &tile->FaceAt(SlotOf(id)) : nullptr;
}

Sprite TileManager::GetBackButton() {
    return TextureManager::GetFaceById(TextureManager::Back);
}

}  // namespace zezavedi::game
