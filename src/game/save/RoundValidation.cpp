/*
 * Decides whether a saved round can be restored. FindFault runs an ordered table of checks and
 * returns the text of the first that fails, or nothing. The order matters: tile ids are proven
 * first and list lengths second, so that later checks can index the tile set and the connections
 * directly. A round that has not started skips the checks and counts as faultless.
 */
#include "game/save/RoundValidation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/board/Arms.h"
#include "game/model/Seats.h"
#include "game/model/TileSet.h"

namespace zezavedi::game {
namespace {

/// No table comes near these. Beyond them the tiles could not be drawn, or never be brought into view.
constexpr float FarthestWorldUnits = 1000;
constexpr float NearestZoom = 1;

std::optional<std::size_t> PlaceOnTable(const MatchState& round, int tileId) {
    const auto found = std::ranges::find(round.board, std::variant<int>(tileId));
    return found == round.board.end() ? std::nullopt
                                      : std::optional<std::size_t>(found - round.board.begin());
}

bool HasSoundIds(const MatchState& round) {
    std::set<int> seen;
    // One set serves all the lists, so a tile is caught whether it appears twice in one hand or
    // once in a hand and once on the table.
    const auto isNewTile = [&seen](int id) { return IsTileId(id) && seen.insert(id).second; };
    for (const TaggedList<int>* place : {&round.board, &round.graveyard, &round.handPlayer, &round.handCPU1,
                                         &round.handCPU2, &round.handCPU3}) {
        if (!std::ranges::all_of(Untagged(*place), isNewTile)) {
            return false;
        }
    }
    // Corner tiles lie on the table too and would fail as duplicates, so only their ids are
    // checked.
    return std::ranges::all_of(Untagged(round.tapped_tiles), IsTileId);
}

bool HasMatchingLengths(const MatchState& round) {
    const std::size_t tiles = round.board.size();
    // Three tiles need three of each coordinate, three rotations and three times FacesPerTile
    // connections. The flags for the turns depend on the arms alone, so their number stays the
    // same.
    return round.final_positions_x.size() == tiles && round.final_positions_y.size() == tiles &&
           round.rotations.size() == tiles && round.connections.size() == tiles * FacesPerTile &&
           round.crossed_bounders.size() == Arms.size() * TurnsPerArm;
}

/// The first double to be played becomes the spinner, so there is one exactly when a double is on the table.
bool HasUsableSpinner(const MatchState& round) {
    const auto isDouble = [](int id) { return TileSet[id].IsDouble(); };
    if (round.spinner == NoId) {
        return std::ranges::none_of(Untagged(round.board), isDouble);
    }
    // The spinner's id has not been checked by itself. Finding it on the table proves it valid
    // before the tile set is indexed with it.
    return PlaceOnTable(round, round.spinner) && isDouble(round.spinner);
}

bool HasUsableEnds(const MatchState& round) {
    const std::vector<int> ends = Untagged(round.tails);
    const std::vector<int> links = Untagged(round.connections);
    const auto isOpen = [&](int face) {
        const std::optional<std::size_t> place =
            IsFaceId(face) ? PlaceOnTable(round, TileIdOf(face)) : std::nullopt;
        // An end must lie on a placed tile, touch no other face and be listed once. Only the
        // spinner may be open beyond FaceB. Connections are stored tile by tile: with four faces
        // each, slot 1 of the tile at place 2 is entry 9.
        return place && (SlotOf(face) <= FaceB || TileIdOf(face) == round.spinner) &&
               !IsFaceId(links[*place * FacesPerTile + SlotOf(face)]) && std::ranges::count(ends, face) == 1;
    };
    // Either the left and right arms have ends or all the arms do, and the latter needs a spinner.
    // Three ends are refused.
    const bool fitsArms = ends.size() == 2 || (ends.size() == Arms.size() && round.spinner != NoId);
    return fitsArms && std::ranges::all_of(ends, isOpen);
}

bool HasKnownSeat(const MatchState& round) {
    return TakesTurns(round.currentPlayer);
}

/// Neither an infinity nor a value that is not a number passes these comparisons.
bool HasUsableNumbers(const MatchState& round) {
    const auto isNear = [](float coordinate) { return std::abs(coordinate) <= FarthestWorldUnits; };
    return isNear(round.cam_pos_x) && isNear(round.cam_pos_y) && round.zoom >= NearestZoom &&
           round.zoom <= FarthestWorldUnits &&
           std::ranges::all_of(Untagged(round.final_positions_x), isNear) &&
           std::ranges::all_of(Untagged(round.final_positions_y), isNear) &&
           std::ranges::all_of(Untagged(round.rotations), IsDefined<TileOrientation>);
}

struct Check {
    bool (*Passes)(const MatchState&);
    std::string_view Fault;
};

/// Each check relies on those before it.
constexpr Check Checks[] = {
    {HasSoundIds, "a tile is unknown or in two places"},
    {HasMatchingLengths, "its lists differ in length"},
    {HasUsableSpinner, "its spinner is unusable"},
    {HasUsableEnds, "its open ends are unusable"},
    {HasKnownSeat, "the seat to move is unknown"},
    {HasUsableNumbers, "a position or the zoom is unusable"},
};

}  // namespace

std::optional<std::string_view> FindFault(const MatchState& round) {
    for (const Check& check : Checks) {
        if (round.started && !check.Passes(round)) {
            return check.Fault;
        }
    }
    return std::nullopt;
}

}  // namespace zezavedi::game
