// One arm of the line of play: its open end, and the way its tiles reach their places.
//
// Until the first double is played the left and right arms grow tile by tile and bend at the bounds of the
// play area. That double becomes the spinner, and from then on every new tile has its whole arm laid anew.
#pragma once

#include <vector>

#include "game/board/Arms.h"
#include "game/model/Tile.h"

namespace zezavedi::game {

class Table;
class TileChecker;
class TileMover;
class TurnController;
class Zoom;

class Tail : public Component {
public:
    explicit Tail(int index) : _index(index) {}

    void SetupManager(TileMover& tileMover, Table& table, Zoom& zoom, TileChecker& tileChecker,
                      TurnController& turnController);
    /// Drops what the last round still had pending.
    void Init() { _round.Renew(); }

    int Index() const { return _index; }
    const Arm& Shape() const { return Arms[_index]; }

    /// The open end; null while the arm has none.
    Face* Final() const { return _final.Get(); }
    void SetFinal(Face* end) { _final = end; }

    /// Lays down the round's first tile. It flies in from a point of the screen.
    void PushFirst(Tile& tile, Vec2 startPoint);
    /// Lays down the tile of `joining`, which is already linked to `end`.
    void Push(Face& joining, Face& end, Vec2 startPoint);
    /// For the arm at whose end the spinner has just appeared: the whole line is now the other arm's.
    void RollTail(Tail& other);

    /// Outward from the spinner; none while there is no spinner.
    std::vector<Tile*> GetAllTail() const;
    /// Without a spinner, the length of the whole line.
    int TotalLength() const;
    /// The number of corner tiles beyond the spinner.
    int TotalSubTails() const;
    /// The number of tiles from the arm's corner tile of this number up to the next; the spinner stands for
    /// corner 0. Without a spinner, whatever the number, the length of the straight stretch at the open end.
    int subTailLenth(int corner) const;

    const CrossedBounders& Crossed() const { return _crossed; }
    /// Forgets the first three turns.
    void Reset();
    /// Restores them from the flags of all arms.
    void SetCrossedBounduaries(const std::vector<bool>& saved);

private:
    void checkBounduaries(Face& joining, Face& end);
    void GoPosition(Face& joining, Face& end);
    void TurnCorner(int corner, Face& joining, Face& end);

    void StartRunLayout(float delaySeconds, bool reportArrival);
    void SetTilePositions();
    void move_tile(bool reportArrival);

    int _index;
    Ref<TileMover> _tileMover;
    Ref<Table> _table;
    Ref<Zoom> _zoom;
    Ref<TileChecker> _tileChecker;
    Ref<TurnController> _turnController;
    Ref<Face> _final;
    CrossedBounders _crossed{};
    Owner _round;
};

}  // namespace zezavedi::game
