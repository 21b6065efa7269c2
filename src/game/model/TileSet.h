// The double-six set as plain values. Saved matches store these numbers, so their order must not change.
#pragma once

#include <array>
#include <utility>

namespace zezavedi::game {

inline constexpr int MostPips = 6;
inline constexpr int TileCount = 28;

/// A tile's faces are known by their slots. The two sides are open ends only on the spinner, in fives.
inline constexpr int FaceA = 0;
inline constexpr int FaceB = 1;
inline constexpr int FaceC = 2;
inline constexpr int FaceD = 3;
inline constexpr int FacesPerTile = 4;
inline constexpr int FaceCount = TileCount * FacesPerTile;

/// Stands for no tile and for no face.
inline constexpr int NoId = -1;

/// The two ends of a tile.
struct Pips {
    int A = 0;
    int B = 0;

    constexpr int Sum() const { return A + B; }
    constexpr bool IsDouble() const { return A == B; }
    constexpr bool Shows(int value) const { return A == value || B == value; }

    bool operator==(const Pips&) const = default;
};

/// Orders tiles by how urgent they are to play: any double outweighs any other tile, and then the pips count.
constexpr std::pair<bool, int> WeightOf(Pips tile) {
    return {tile.IsDouble(), tile.Sum()};
}

/// By tile id: 0|0, 0|1 and so on to 0|6, then 1|1 and so on to 6|6.
inline constexpr std::array<Pips, TileCount> TileSet = [] {
    std::array<Pips, TileCount> tiles{};
    auto* next = tiles.data();
    for (int a = 0; a <= MostPips; ++a) {
        for (int b = a; b <= MostPips; ++b) {
            *next++ = {a, b};
        }
    }
    return tiles;
}();

constexpr bool IsTileId(int id) {
    return id >= 0 && id < TileCount;
}

constexpr bool IsFaceId(int id) {
    return id >= 0 && id < FaceCount;
}

constexpr int FaceIdOf(int tileId, int slot) {
    return tileId * FacesPerTile + slot;
}

constexpr int TileIdOf(int faceId) {
    return faceId / FacesPerTile;
}

constexpr int SlotOf(int faceId) {
    return faceId % FacesPerTile;
}

}  // namespace zezavedi::game
