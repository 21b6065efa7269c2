/*
 * Applies moves to the line of play and shows where a tile may go. Up to four arms each hold an
 * open end. A played tile is linked to the end that it fits, the face opposite the joint becomes
 * the new end, the arm lays the tile out, and the score is computed last, from the ends as they
 * then stand. The first double becomes the spinner and, in fives, opens the top and bottom arms.
 * Questions about the table are answered from a LineOfPlay built anew each time, so no second copy
 * has to be kept in step.
 */
#include "game/rules/TileChecker.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/tween/Tween.h"
#include "game/board/Table.h"
#include "game/board/Tail.h"
#include "game/flow/Game.h"
#include "game/model/PlayerConfiguration.h"
#include "game/model/TileManager.h"
#include "game/rules/Score.h"
#include "shell/themes/LayoutVessra.h"

namespace zezavedi::game {
namespace {

constexpr float ScoreAnimationSeconds = 0.9F;
/// A hint for a move that would not score.
constexpr Color Yellow = Color::Hex(0xFFE08A);

bool IsFives() {
    return PlayerConfiguration::GetGameMode() == GameModes::MULT_5;
}

OpenEnd AsOpenEnd(const Face& face) {
    const Tile& tile = face.MyTile();
    return {face.Value(), tile.Id(), tile.IsDouble(), tile.IsSpinner()};
}

float VerifyDistance(const Face& end, Vec2 point) {
    // The distance runs to the tile, not to the face, so two open ends on the same tile are
    // equally far away and the order of the list decides between them.
    return glm::distance(Camera::Main()->WorldToScreen(end.MyTile().Object().Position()), point);
}

/// Of the ends that the tile fits, the one whose tile is nearest to the point: the first among equals.
Face* NearestFitting(std::vector<Face*> ends, const Tile& tile, Vec2 point) {
    std::erase_if(ends, [&tile](const Face* end) { return !tile.GetPips().Shows(end->Value()); });
    const auto distance = [point](const Face* end) { return VerifyDistance(*end, point); };
    return ends.empty() ? nullptr : *std::ranges::min_element(ends, {}, distance);
}

/// The face that fits the end. Both of a double do, and then it is the preferred one.
Face& FaceFitting(const Tile& tile, const Face& end, int preferredSlot) {
    // The opposite face is returned without a test, so the tile must fit the end already.
    // NearestFitting ensures that for a dropped tile; PlayTileInSpecificFace leaves it to its
    // caller.
    Face& preferred = tile.FaceAt(preferredSlot);
    return preferred.Value() == end.Value() ? preferred : preferred.getOpositeFace();
}

/// Links the face to the arm's open end, whose place the face opposite it takes.
void ConnectFaces(Tail& tail, Face& connecting) {
    // Both links need the old end, so they are set before SetFinal replaces it.
    connecting.SetLink(tail.Final());
    tail.Final()->SetLink(&connecting);
    tail.SetFinal(&connecting.getOpositeFace());
}

/// A hint lies beyond its end, unless it might leave the screen there or the end's tile lies crosswise.
void SetFaceScore(const Tail& tail, int tableValue) {
    Face& end = *tail.Final();
    end.SetScore(tableValue, PointsFor(tableValue) > 0 ? LayoutManager::green : Yellow);

    const int corners = tail.TotalSubTails();
    // The spinner is a double as well, so it must be asked for first, or it would get the hint of
    // an ordinary double.
    if (end.MyTile().IsSpinner()) {
        if (tail.Shape().IsHorizontal()) {
            end.SetScoreSpinner();
        }
    } else if (end.MyTile().IsDouble()) {
        if (corners > 0) {
            end.SetScoreBesideDouble(Turned(tail.Shape().Start, corners));
        }
    } else if (corners == 0 && tail.Index() == LeftTail) {
        end.SetScoreLeft();
    } else if (corners == 0 && tail.Index() == RightTail) {
        end.SetScoreRight();
    }
}

}  // namespace

void TileChecker::SetupManager(TileManager& tileManager, Table& table, Score& score, const Tails& tails) {
    _tileManager = tileManager;
    _table = table;
    _score = score;
    _tails = tails;
}

void TileChecker::Init() {
    _round.Renew();
    const MatchState& round = Game::CurrentState().currentMatch;
    if (!round.started) {
        return;
    }
    // The saved ends stand in the order of the arms, so with two of them only the left and right
    // arms get an end. More ends than arms would throw.
    const std::vector<int> ends = Untagged(round.tails);
    for (std::size_t arm = 0; arm < ends.size(); ++arm) {
        _tails.at(arm)->SetFinal(_tileManager->GetFaceById(ends[arm]));
    }
    _spinner = _tileManager->GetTileById(round.spinner);
    if (_spinner) {
        _spinner->setup_to_spinner();
    }
}

std::vector<Face*> TileChecker::GetTail() const {
    std::vector<Face*> ends;
    for (const Ref<Tail>& tail : _tails) {
        if (Face* end = tail->Final()) {
            ends.push_back(end);
        }
    }
    return ends;
}

LineOfPlay TileChecker::Line() const {
    LineOfPlay line{.TilesOnTable = _table->Count()};
    for (const Face* end : GetTail()) {
        line.Ends.push_back(AsOpenEnd(*end));
    }
    if (_spinner) {
        // Counts the faces of the spinner that touch another tile: 0 when it has just opened the
        // round, 2 once it has a neighbour on both sides.
        const auto isCovered = [](const Ref<Face>& face) { return face->Link() != nullptr; };
        line.SpinnerLinks = static_cast<int>(std::ranges::count_if(_spinner->faces(), isCovered));
    }
    return line;
}

std::vector<bool> TileChecker::GetTailsChecks() const {
    std::vector<bool> checks;
    for (const Ref<Tail>& tail : _tails) {
        checks.insert(checks.end(), tail->Crossed().begin(), tail->Crossed().end());
    }
    return checks;
}

void TileChecker::AlignSpinnerOffsets() {
    if (_spinner && _spinner->GetOrientation() == TileOrientation::Vertical_B) {
        _spinner->ReverseOffsets();
    }
}

bool TileChecker::isPlayableTile(const Tile& tile) const {
    return Line().Accepts(tile.GetPips());
}

bool TileChecker::CheckPlayerBlocked(std::span<const Pips> hand) const {
    const LineOfPlay line = Line();
    // Without open ends nobody is blocked, since the first tile may be any. On an open line an
    // empty hand does count as blocked.
    return !line.Ends.empty() &&
           std::ranges::none_of(hand, [&line](Pips tile) { return line.Accepts(tile); });
}

Face* TileChecker::GetNearFace(const Tile& tile, Vec2 point) const {
    std::vector<Face*> ends = GetTail();
    // The search keeps the first of equally near ends, so turning the list round makes it choose
    // the last.
    std::ranges::reverse(ends);
    return NearestFitting(ends, tile, point);
}

bool TileChecker::PlayTileInClosestFace(Tile& tile, Vec2 dropPoint, Vec2 startPoint) {
    UnglowAllTiles();
    if (_table->IsEmpty()) {
        Begin(tile, startPoint);
        return true;
    }
    return SetNearFace(tile, dropPoint, startPoint);
}

bool TileChecker::SetNearFace(Tile& tile, Vec2 dropPoint, Vec2 startPoint) {
    Face* end = NearestFitting(GetTail(), tile, dropPoint);
    if (end) {
        // Of a double, both faces fit. FaceB joins here and FaceA stays open;
        // PlayTileInSpecificFace does it the other way round. For a new spinner PlayTileInTail
        // overrides either choice.
        PlayTileInTail(*end, FaceFitting(tile, *end, FaceB), startPoint);
    }
    return end != nullptr;
}

bool TileChecker::PlayTileInSpecificFace(Face* end, Tile& tile, Vec2 startPoint) {
    UnglowAllTiles();
    if (_table->IsEmpty()) {
        Begin(tile, startPoint);
        return true;
    }
    if (end) {
        PlayTileInTail(*end, FaceFitting(tile, *end, FaceA), startPoint);
    }
    return end != nullptr;
}

void TileChecker::Begin(Tile& tile, Vec2 startPoint) {
    // This precedes the scoring so that in fives an opening double already has all four ends. The
    // tile is laid out through the left arm alone, although both the left and the right end sit on
    // it.
    VerifySpinner(tile);
    _tails[LeftTail]->SetFinal(&tile.FaceAt(FaceA));
    _tails[RightTail]->SetFinal(&tile.FaceAt(FaceB));
    _tails[LeftTail]->PushFirst(tile, startPoint);
    _score->ComputeFirstTile(tile);
}

void TileChecker::PlayTileInTail(Face& end, Face& connecting, Vec2 startPoint) {
    // The result is used without a test, so the end must be the current open end of an arm, as
    // those from GetTail are.
    Tail& tail =
        **std::ranges::find_if(_tails, [&end](const Ref<Tail>& arm) { return arm->Final() == &end; });
    Tile& tile = connecting.MyTile();
    const bool isSpinner = VerifySpinner(tile);
    // Each arm grows from the spinner's face of its own index, so that face must be the one left open.
    Face& joining = isSpinner ? tile.FaceAt(tail.Index()).getOpositeFace() : connecting;

    ConnectFaces(tail, joining);
    if (isSpinner) {
        // The slot of a spinner's face is also the index of the arm that grows from it, so this
        // picks the arm on the side where the spinner was joined.
        tail.RollTail(*_tails[joining.Slot()]);
    }
    tail.Push(joining, end, startPoint);
    _score->ComputeScore();
}

// True only for the tile that becomes the spinner now. Later doubles give false and are joined
// like other tiles. Outside fives the top and bottom arms get no end here, so play stays on two
// ends.
bool TileChecker::VerifySpinner(Tile& tile) {
    if (_spinner || !tile.IsDouble()) {
        return false;
    }
    _spinner = tile;
    tile.setup_to_spinner();
    if (IsFives()) {
        _tails[TopTail]->SetFinal(&tile.FaceAt(FaceC));
        _tails[BottomTail]->SetFinal(&tile.FaceAt(FaceD));
    }
    return true;
}

void TileChecker::GlowTailOptions(const Tile& tile, Color color) {
    for (const Face* end : GetTail()) {
        if (tile.GetPips().Shows(end->Value())) {
            end->MyTile().Glow(color);
        }
    }
}

void TileChecker::GlowNearTailOptions(const Tile& tile, Vec2 point, Color color) {
    GlowTailOptions(tile, color);
    // The nearest tile is among those just coloured, so its green must come second or it would be
    // painted over.
    if (const Face* nearest = GetNearFace(tile, point)) {
        nearest->MyTile().Glow(LayoutManager::green);
    }
}

void TileChecker::UnglowAllTiles() {
    for (const Ref<Tile>& tile : _table->stack()) {
        tile->UnGlow();
    }
}

void TileChecker::SetScoreHints(const Tile& tile) {
    if (!IsFives()) {
        return;
    }
    // One snapshot serves all the arms, so each hint tells what the table would be worth if the
    // tile were played at that end alone.
    const LineOfPlay line = Line();
    for (const Ref<Tail>& tail : _tails) {
        Face* end = tail->Final();
        if (end && tile.GetPips().Shows(end->Value())) {
            SetFaceScore(*tail, line.ValueAfter(AsOpenEnd(*end), tile.GetPips()));
        }
    }
}

void TileChecker::ClearHints() {
    for (const Ref<Tile>& tile : _table->stack()) {
        tile->clear_hints();
    }
}

void TileChecker::DoScoreAnimation(int seat, Action callback) {
    for (const int arm : {RightTail, LeftTail, TopTail, BottomTail}) {
        const Tail& tail = *_tails[arm];
        // An upright arm that the spinner has opened but that has no tile of its own stays still.
        if (tail.Final() && (tail.Shape().IsHorizontal() || tail.TotalLength() > 0)) {
            tail.Final()->MyTile().DoScoreAnimation(seat);
        }
    }
    // The callback hangs on a timer and not on the flashes, so it does not depend on any end
    // having flashed.
    Tweens::After(_round, ScoreAnimationSeconds, std::move(callback));
}

}  // namespace zezavedi::game
