// The referee of the line of play: what may be played, where it joins, and the aids that show it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "game/board/Arms.h"
#include "game/model/Tile.h"
#include "game/rules/LineOfPlay.h"

namespace zezavedi::game {

class Score;
class Table;
class Tail;
class TileManager;

using Tails = std::array<Ref<Tail>, Arms.size()>;

/// Points are screen pixels. Whose turn it is, is not its concern.
class TileChecker : public Component {
public:
    void SetupManager(TileManager& tileManager, Table& table, Score& score, const Tails& tails);
    /// Restores the open ends and the spinner of a saved round.
    void Init();

    const Tails& GetArms() const { return _tails; }
    /// The open ends: left, right, top and bottom, as far as there are any.
    std::vector<Face*> GetTail() const;
    LineOfPlay Line() const;
    /// The round's first double, once it has been played.
    Tile* Spinner() const { return _spinner.Get(); }
    /// The turns that the arms have made: four flags for each, in the order of the arms.
    std::vector<bool> GetTailsChecks() const;
    /// For a spinner that has come to lie upside down.
    void AlignSpinnerOffsets();

    bool isPlayableTile(const Tile& tile) const;
    bool CheckPlayerBlocked(std::span<const Pips> hand) const;

    /// Plays at the fitting end whose tile is nearest to the drop point; false when none fits.
    bool PlayTileInClosestFace(Tile& tile, Vec2 dropPoint, Vec2 startPoint);
    /// The tile must fit the end, unless the table is empty.
    bool PlayTileInSpecificFace(Face* end, Tile& tile, Vec2 startPoint);

    /// The fitting end that is shown as the nearest to a point: of equally near ones, the last.
    Face* GetNearFace(const Tile& tile, Vec2 point) const;
    /// Makes the tiles glow at which this one fits, and with a point, the nearest of them in green.
    void GlowTailOptions(const Tile& tile, Color color);
    void GlowNearTailOptions(const Tile& tile, Vec2 point, Color color);
    void UnglowAllTiles();
    /// In fives: shows at each fitting end what the table would be worth.
    void SetScoreHints(const Tile& tile);
    void ClearHints();

    /// Flashes the open ends that have scored for a seat, and calls back near the end of that.
    void DoScoreAnimation(int seat, Action callback);

private:
    void Begin(Tile& tile, Vec2 startPoint);
    bool SetNearFace(Tile& tile, Vec2 dropPoint, Vec2 startPoint);
    void PlayTileInTail(Face& end, Face& connecting, Vec2 startPoint);
    bool VerifySpinner(Tile& tile);

    Ref<TileManager> _tileManager;
    Ref<Table> _table;
    Ref<Score> _score;
    Tails _tails;
    Ref<Tile> _spinner;
    Owner _round;
};

}  // namespace zezavedi::game
