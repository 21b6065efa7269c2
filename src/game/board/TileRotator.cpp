#include "game/board/TileRotator.h"

#include "game/model/Tile.h"

namespace zezavedi::game {

namespace {

constexpr float RotationSeconds = 0.35F;

/// The joining face looks back along one axis, at the tile on the table.
TileOrientation FacingBackAlongX(int slot, Vec2 away) {
    return Pointing(slot, away.x < 0 ? Heading::Right : Heading::Left);
}

TileOrientation FacingBackAlongY(int slot, Vec2 away) {
    return Pointing(slot, away.y < 0 ? Heading::Up : Heading::Down);
}

TileOrientation Crosswise(int slot, const JoinSide& onTable, Vec2 away) {
    return IsVertical(onTable.Orientation) ? FacingBackAlongX(slot, away) : FacingBackAlongY(slot, away);
}

TileOrientation AtSpinnerSide(int slot, const JoinSide& spinner, Vec2 away) {
    if (IsVertical(spinner.Orientation)) {
        return FacingBackAlongY(slot, away);
    }
    if (spinner.Slot == FaceD) {
        return FacingBackAlongX(slot, away);
    }
    return Pointing(slot,
                    spinner.Orientation == TileOrientation::Horizontal_A ? Heading::Right : Heading::Left);
}

/// Unlike faces keep the line's orientation, and like faces reverse it.
TileOrientation InLine(int slot, const JoinSide& onTable) {
    constexpr int SumOfOpposites = static_cast<int>(TileOrientation::Vertical_B);
    return slot == onTable.Slot
               ? static_cast<TileOrientation>(SumOfOpposites - static_cast<int>(onTable.Orientation))
               : onTable.Orientation;
}

JoinSide SideOf(const Face& face) {
    const Tile& tile = face.MyTile();
    return {face.Slot(), tile.IsDouble(), tile.IsSpinner(), tile.IsTapped(), tile.GetOrientation()};
}

}  // namespace

TileOrientation OrientationAtJoin(const JoinSide& joining, const JoinSide& onTable, Vec2 away) {
    const bool liesNoWay = onTable.Orientation == TileOrientation::NONE;
    if (onTable.IsSpinner && onTable.Slot > FaceB) {
        return liesNoWay ? TileOrientation::Vertical_A : AtSpinnerSide(joining.Slot, onTable, away);
    }
    if (joining.IsSpinner) {
        return Pointing(joining.Slot, away.x < 0 ? Heading::Down : Heading::Up);
    }
    if (onTable.IsSpinner || joining.IsDouble || (onTable.IsDouble && !onTable.IsCorner)) {
        return Crosswise(joining.Slot, onTable, away);
    }
    return liesNoWay ? TileOrientation::Vertical_A : InLine(joining.Slot, onTable);
}

TileOrientation TileRotator::RotateAcoordingTo(const Face& joining, const Face& end) {
    const Vec2 away = Oriented(end.Offset(), end.MyTile().GetOrientation());
    const TileOrientation orientation = OrientationAtJoin(SideOf(joining), SideOf(end), away);
    joining.MyTile().SetOrientation(orientation, RotationSeconds);
    return orientation;
}

}  // namespace zezavedi::game
