/*
 * Compares each new snapshot of the round with the one before, checks the difference against the
 * rules and keeps a score of its own. Watch is the way in: it opens a round when the token of the
 * old one is gone, looks closer only when a cheap summary has changed, and closes the round once.
 * The checks of a move or a draw need the previous snapshot, so it is replaced only after them. A
 * broken rule becomes a line of text and does not stop the match.
 */
#include "bot/Referee.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "bot/Match.h"
#include "engine/runtime/Time.h"
#include "game/board/Table.h"
#include "game/flow/Board.h"
#include "game/flow/Game.h"
#include "game/flow/Snapshot.h"
#include "game/flow/TurnController.h"
#include "game/model/PlayerConfiguration.h"
#include "game/model/TileManager.h"
#include "game/rules/Score.h"

namespace zezavedi::test {

using namespace game;

namespace {

/// No step of a round takes this long, unless a player dawdles.
constexpr double LongestWaitSeconds = 20;
/// Half a tile's width: from its centre to the middle of either end.
constexpr float Half = 0.33F;
constexpr float Tolerance = 0.06F;

bool IsFives() {
    return PlayerConfiguration::GetGameMode() == GameModes::MULT_5;
}

int ValueOfFace(int face) {
    const Pips tile = TileSet[TileIdOf(face)];
    return SlotOf(face) == FaceB ? tile.B : tile.A;
}

/// One tile of a snapshot's table.
struct Laid {
    int Id;
    Vec2 Centre;
    TileOrientation Orientation;
    std::vector<int> Links;

    // Counts the linked faces; a face without a neighbour holds NoId.
    int Covered() const { return FacesPerTile - static_cast<int>(std::ranges::count(Links, NoId)); }
    // The absolute value undoes the sign that a turn gives, so a tile lying on its side yields
    // 0.66 by 0.33 whichever way it points.
    Vec2 HalfSize() const { return glm::abs(Oriented({Half, 2 * Half}, Orientation)); }

    /// The middle of the part of the tile that a neighbour lies against.
    Vec2 Contact(int slot) const { return Centre + Oriented({0, slot == FaceA ? Half : -Half}, Orientation); }
};

std::vector<Laid> TableOf(const MatchState& round) {
    const std::vector<int> links = Untagged(round.connections);
    std::vector<Laid> table;
    for (const int id : Untagged(round.board)) {
        const std::size_t at = table.size();
        // The links of all tiles lie in one flat list, in the order of the board, so the tile at
        // place 2 owns the third run of FacesPerTile entries.
        const auto first = links.begin() + static_cast<std::ptrdiff_t>(at * FacesPerTile);
        table.push_back(
            {id,
             {std::get<float>(round.final_positions_x[at]), std::get<float>(round.final_positions_y[at])},
             std::get<TileOrientation>(round.rotations[at]),
             {first, first + FacesPerTile}});
    }
    return table;
}

bool AllTilesAccountedFor(const MatchState& round) {
    std::vector<int> ids;
    for (const TaggedList<int>* place : {&round.board, &round.graveyard, &round.handPlayer, &round.handCPU1,
                                         &round.handCPU2, &round.handCPU3}) {
        std::ranges::copy(Untagged(*place), std::back_inserter(ids));
    }
    std::vector<int> set(TileCount);
    std::iota(set.begin(), set.end(), 0);
    // A permutation rules out both a lost tile and one that is in two places at once.
    return std::ranges::is_permutation(ids, set);
}

/// Linked faces are linked both ways and show one value, and a plain tile's linked half lies against the
/// other.
bool TouchingFacesAreEqual(const MatchState& round, bool isAtRest) {
    const std::vector<Laid> table = TableOf(round);
    int links = 0;
    for (const Laid& tile : table) {
        for (int slot = 0; slot < FacesPerTile; ++slot) {
            const int face = FaceIdOf(tile.Id, slot);
            const int linked = tile.Links[slot];
            if (linked == NoId) {
                continue;
            }
            const auto other = std::ranges::find(table, TileIdOf(linked), &Laid::Id);
            // The link has to lead back to the very face it came from, not merely to the same
            // tile.
            if (other == table.end() || other->Links[SlotOf(linked)] != face ||
                ValueOfFace(face) != ValueOfFace(linked)) {
                return false;
            }
            // Measures how far the contact point lies outside the neighbour on each axis. For two
            // upright tiles in line, the contact is 0.33 above one centre and the other centre
            // 1.32 above it: 0.99 less the half height of 0.66 leaves 0.33 along the line, and 0
            // less 0.33 is negative across it. A neighbour lying crosswise, with its centre at
            // 0.99, gives 0.33 as well.
            const Vec2 beyond = glm::abs(tile.Contact(slot) - other->Centre) - other->HalfSize();
            const bool touches =
                std::abs(std::max(beyond.x, beyond.y) - Half) < Tolerance && std::min(beyond.x, beyond.y) < 0;
            if (isAtRest && !TileSet[tile.Id].IsDouble() && !touches) {
                return false;
            }
            ++links;
        }
    }
    // A layout without loops has one joint fewer than tiles, and each joint is met from both
    // sides: four tiles make six links. Too few means that a tile lies loose.
    return table.empty() || links == 2 * (std::ssize(table) - 1);
}

/// A plain tile counts its uncovered ends, and a double all its pips until the line runs through it.
int SumOfEnds(const MatchState& round) {
    int sum = 0;
    for (const Laid& tile : TableOf(round)) {
        const Pips pips = TileSet[tile.Id];
        if (pips.IsDouble()) {
            // A lone 5-5 counts 10, and still does with one neighbour; the second neighbour takes
            // it down to 0.
            sum += tile.Covered() < 2 ? pips.Sum() : 0;
        } else {
            sum += (tile.Links[FaceA] == NoId ? pips.A : 0) + (tile.Links[FaceB] == NoId ? pips.B : 0);
        }
    }
    return sum;
}

bool CanPlay(const MatchState& round, int seat) {
    for (const int id : Untagged(round.HandOf(seat))) {
        for (const int end : Untagged(round.tails)) {
            if (TileSet[id].Shows(ValueOfFace(end))) {
                return true;
            }
        }
    }
    // Reached when nothing fits. Without open ends any tile may be played, so the answer is then
    // yes.
    return round.tails.empty();
}

int Count(const TaggedList<int>& hand) {
    int pips = 0;
    for (const int id : Untagged(hand)) {
        pips += TileSet[id].Sum();
    }
    // In fives a hand is rounded to the nearest multiple of five: 12 pips count 10, and 13 count
    // 15.
    return IsFives() ? 5 * static_cast<int>(std::lround(pips / 5.0)) : pips;
}

// These three numbers are cheap enough to compare on every frame: a move changes the first, a draw
// the second and a passed turn the third.
std::array<int, 3> SummaryOf(const Managers& all) {
    return {all.table->Count(), static_cast<int>(all.board->GraveyardTiles().size()),
            all.turnController->CurrentPlayerIndex()};
}

}  // namespace

void Referee::Watch() {
    const Managers* all = FindMatch();
    if (!all) {
        return;
    }
    if (!_roundToken) {
        BeginRound(*all);
    }
    // The finished round's tiles can outlive its end by some frames. Without this the round would
    // be counted again on each of them.
    if (_roundCounted) {
        return;
    }
    if (_summary != SummaryOf(*all)) {
        OnChange(*all);
    }
    if (const GameState& state = Game::CurrentState(); state.game_over || state.currentMatch.game_over) {
        OnRoundEnd(state);
    } else if (HumanMayDawdle && all->turnController->isPlayer() && !all->turnController->isLocked()) {
        // While the human may take their time, the clock starts anew on every frame of their turn.
        _lastChange = Time::Now();
    } else if (Time::Now() - _lastChange > LongestWaitSeconds) {
        // The clock restarts before the fault is noted, so a stalled match adds one line per wait
        // and not one per frame.
        _lastChange = Time::Now();
        Require(false, "the turn comes back");
    }
}

void Referee::BeginRound(const Managers& all) {
    _roundToken = all.tileManager->AllTiles().front();
    _round = TakeSnapshot(all);
    _summary = SummaryOf(all);
    _roundCounted = false;
    _lastChange = Time::Now();
    // A round may be opened in the middle of a match, so the count goes on from the saved scores
    // and not from zero.
    _scores = {Game::CurrentState().score_player_one, Game::CurrentState().score_player_two};
    Require(AllTilesAccountedFor(_round), "all tiles are dealt");
}

void Referee::OnChange(const Managers& all) {
    const MatchState now = TakeSnapshot(all);
    const bool turnChanged = now.currentPlayer != _round.currentPlayer;
    if (now.board.size() != _round.board.size()) {
        OnMove(now);
    } else if (now.graveyard != _round.graveyard) {
        Require(PlayerConfiguration::GetGameMode() != GameModes::BLOCK, "nobody draws in block");
        // Judged by the hand as it was before the draw, since the drawn tile may well fit.
        Require(!CanPlay(_round, _round.currentPlayer), "only a blocked player draws");
        // Compared from the back, the tiles that are left must match the old ones: a boneyard of
        // 3, 7, 9 has to become 7, 9.
        Require(std::equal(now.graveyard.rbegin(), now.graveyard.rend(), _round.graveyard.rbegin()),
                "a draw takes the boneyard's first tile");
    }
    _round = now;
    _summary = SummaryOf(all);
    _lastChange = Time::Now();
    Require(AllTilesAccountedFor(now), "all tiles are accounted for");
    // Positions are checked only when the turn has passed on; before that, links and values alone
    // are.
    Require(TouchingFacesAreEqual(now, turnChanged), "touching faces are equal");
    CheckScores(all.score->CurrentScorePlayer(), all.score->CurrentScoreCPU());
}

void Referee::OnMove(const MatchState& now) {
    ++_moves;
    // The mover is read from the new snapshot, so a move has to be seen before the turn passes.
    // The tile is then looked for in that seat's hand of the previous snapshot.
    const int seat = now.currentPlayer;
    Require(now.board.size() == _round.board.size() + 1, "one tile is played at a time");
    Require(std::ranges::count(_round.HandOf(seat), now.board.back()) == 1, "the tile is the mover's");
    // Only fives scores during play. Starting with 5-5 gives 10 points, and adding 5-1 makes 11,
    // which gives none.
    if (const int sum = SumOfEnds(now); IsFives() && sum % 5 == 0) {
        _scores[seat] += sum;
    }
}

void Referee::OnRoundEnd(const GameState& state) {
    ++_rounds;
    _roundCounted = true;
    // When a move has already reached the target, the match is over and the hands left are not
    // counted.
    if (std::ranges::max(_scores) < state.score_max) {
        const bool isBlocked = !CanPlay(_round, HumanSeat) && !CanPlay(_round, ComputerSeat);
        Require(isBlocked || _round.handPlayer.empty() || _round.handCPU1.empty(), "a round is played out");
        // The one with fewer pips gets the difference: with 12 in the computer's hand and none in
        // the human's, the lead is 12 and the human scores it. A tie adds nothing.
        const int lead = Count(_round.handCPU1) - Count(_round.handPlayer);
        _scores[lead > 0 ? HumanSeat : ComputerSeat] += std::abs(lead);
    }
    CheckScores(state.score_player_one, state.score_player_two);
    Require(state.game_over == (std::ranges::max(_scores) >= state.score_max), "a match ends at its target");
    _matches += state.game_over ? 1 : 0;
}

void Referee::CheckScores(int human, int computer) {
    Require(_scores == std::array{human, computer},
            fmt::format("the score is {}:{}, not {}:{}", _scores[0], _scores[1], human, computer));
    // Takes over the game's figures after a mismatch, so that one wrong score is not reported
    // again at each later check.
    _scores = {human, computer};
}

void Referee::Require(bool holds, std::string_view rule) {
    if (!holds) {
        // The text shows the round as last stored, which during a move or draw check is the one
        // before it.
        _faults.push_back(fmt::format("Expected that {} (move {}):{}", rule, _moves, _round.ToString()));
    }
}

}  // namespace zezavedi::test
