/*
 * Keeps where the next tile's centre goes and places the score hint, both in the tile's own space,
 * so that they turn with it. Directions on the table are brought into that space by InTileSpace,
 * the inverse of Oriented. SetScore puts the hint at its default place, so the calls that move it
 * elsewhere must come after it.
 */
#include "game/model/Face.h"

#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "game/model/Tile.h"
#include "shell/settings/Configurations.h"

namespace zezavedi::game {
namespace {

/// The hint's distance from the tile's long axis when it stands beside the tile.
constexpr float HintBesideDistance = 0.66F;

/// The point of a tile's own space that lies this far from its centre on the table.
Vec2 InTileSpace(Vec2 onTable, TileOrientation orientation) {
    // In Horizontal_A the table's right, {1, 0}, becomes {0, -1}, towards face B.
    return {glm::dot(onTable, Oriented({1, 0}, orientation)),
            glm::dot(onTable, Oriented({0, 1}, orientation))};
}

}  // namespace

Face::Face(Tile& tile, int id, int value, SceneObject& hint)
    : _myTile(tile),
      _id(id),
      _value(value),
      _hint(hint),
      _hintLabel(hint.GetInChildren<Label>(Search::IncludeInactive)) {}

void Face::OnStart() {
    if (Configurations* options = Configurations::Instance()) {
        // A score kept while hints are off can show as soon as they are switched on.
        options->OnToggleScoreHint.Add(*this, [this](bool) { RefreshHint(); });
    }
}

Face& Face::getOpositeFace() const {
    return _myTile->FaceAt(Slot() == FaceA ? FaceB : FaceA);
}

Vec2 Face::AttachmentPoint() const {
    return _myTile->final_position() + Oriented(_offset, _myTile->GetOrientation());
}

void Face::SwitchOffset() {
    // Exact comparison works for the offsets a tile sets, which are the constants themselves, at
    // most negated: {0, -1.3} becomes {0, -1}.
    const float distance = std::abs(_offset.y);
    if (_offset.x == 0 && (distance == OrdinaryDistance || distance == DoubleDistance)) {
        _offset.y = std::copysign(distance == DoubleDistance ? OrdinaryDistance : DoubleDistance, _offset.y);
    }
}

void Face::SetLongCurve(Heading line) {
    const Vec2 ahead = UnitVector(line);
    const Vec2 left = UnitVector(Turned(line));
    // For a line going up, the next centre lies {-0.33, 1} from an ordinary tile and {-1.3, 0}
    // from a double.
    const Vec2 onTable =
        _myTile->IsDouble() ? OrdinaryDistance * left : DoubleDistance * ahead + Tile::HalfWidth * left;
    _offset = InTileSpace(onTable, _myTile->GetOrientation());
}

void Face::SetScore(int score, Color color) {
    _scoreValue = score;
    _hint->SetRotation(0);
    // The sides of an ordinary tile have a zero offset, which cannot be normalized.
    MoveHint(glm::length(_offset) > 1e-5F ? glm::normalize(_offset) : Vec2());
    _hint->Get<Graphic>()->SetColor(color);
    _hintLabel->SetColor(color);
    RefreshHint();
}

void Face::SetScoreLeft() {
    MoveHintBeside(-Tile::HalfWidth);
}

void Face::SetScoreRight() {
    MoveHintBeside(Tile::HalfWidth);
}

void Face::SetScoreSpinner() {
    MoveHint({0, -1});
}

void Face::SetScoreBesideDouble(Heading line) {
    MoveHint(InTileSpace(HintBesideDistance * UnitVector(line), _myTile->GetOrientation()));
}

void Face::clear_hint() {
    _scoreValue = -1;
    RefreshHint();
}

void Face::MoveHint(Vec2 local) {
    _hint->SetAnchoredPosition(local);
}

void Face::MoveHintBeside(float along) {
    if (!_myTile->isVertical()) {
        // The distance is fixed to one local side, so the hint lies below the tile in Horizontal_A
        // and above it in Horizontal_B.
        MoveHint({-HintBesideDistance, InTileSpace({along, 0}, _myTile->GetOrientation()).y});
    }
}

void Face::RefreshHint() {
    // Without a positive score the settings are not consulted, so clearing a hint does not need
    // them.
    const bool shown = _scoreValue > 0 && Configurations::Instance()->IsScoreHintEnabled();
    _hintLabel->SetText(shown ? std::to_string(_scoreValue) : std::string());
    _hint->SetActive(shown);
}

}  // namespace zezavedi::game
