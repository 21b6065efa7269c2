/*
 * Works out the orientation of a joining tile from the two faces that meet and the direction of
 * the join, then starts the turn. RotateAcoordingTo reduces both faces to JoinSide values, and
 * OrientationAtJoin sorts them into spinner, double and in-line joins. The helpers hold no state,
 * so the choice depends on nothing but their arguments.
 */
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

/// For a join at which one of the two tiles lies across the line.
TileOrientation verify_double_piece(int slot, const JoinSide& onTable, Vec2 away) {
    // The joining tile points along the axis that crosses the tile on the table. Beside a vertical
    // tile with `away` at {-1, 0} the heading is Right, back towards that tile.
    return IsVertical(onTable.Orientation) ? FacingBackAlongX(slot, away) : FacingBackAlongY(slot, away);
}

/// For the spinner itself, which always stands upright.
TileOrientation verify_spinner(int slot, Vec2 away) {
    return Pointing(slot, away.x < 0 ? Heading::Down : Heading::Up);
}

TileOrientation verify_face_C(int slot, TileOrientation spinner, Vec2 away) {
    return IsVertical(spinner)
               ? FacingBackAlongY(slot, away)
               : Pointing(slot, spinner == TileOrientation::Horizontal_A ? Heading::Right : Heading::Left);
}

TileOrientation verify_face_D(int slot, TileOrientation spinner, Vec2 away) {
    return IsVertical(spinner) ? FacingBackAlongY(slot, away) : FacingBackAlongX(slot, away);
}

TileOrientation verify_extra_sides(int slot, const JoinSide& spinner, Vec2 away) {
    if (spinner.Orientation == TileOrientation::NONE) {
        return TileOrientation::Vertical_A;
    }
    return spinner.Slot == FaceC ? verify_face_C(slot, spinner.Orientation, away)
                                 : verify_face_D(slot, spinner.Orientation, away);
}

/// For a tile that joins the spinner.
TileOrientation verify_spinner_p1(int slot, const JoinSide& spinner, Vec2 away) {
    // Relies on the order of the slots: FaceA and FaceB are the spinner's ordinary sides, and
    // higher slots are the extra ones.
    return spinner.Slot <= FaceB ? verify_double_piece(slot, spinner, away)
                                 : verify_extra_sides(slot, spinner, away);
}

/// Unlike faces keep the line's orientation, and like faces reverse it.
TileOrientation InLine(int slot, const JoinSide& onTable) {
    // Opposite orientations have values that add up to Vertical_B, so subtracting from it reverses
    // a tile: Vertical_B gives the value 0, and 0 gives Vertical_B. NONE is answered first, before
    // the subtraction.
    constexpr int SumOfOpposites = static_cast<int>(TileOrientation::Vertical_B);
    if (onTable.Orientation == TileOrientation::NONE) {
        return TileOrientation::Vertical_A;
    }
    return slot == onTable.Slot
               ? static_cast<TileOrientation>(SumOfOpposites - static_cast<int>(onTable.Orientation))
               : onTable.Orientation;
}

JoinSide SideOf(const Face& face) {
    const Tile& tile = face.MyTile();
    // The values must follow the field order of JoinSide. A tapped tile is what the join rules
    // call a corner.
    return {face.Slot(), tile.IsDouble(), tile.IsSpinner(), tile.isTapped(), tile.GetOrientation()};
}

}  // namespace

TileOrientation OrientationAtJoin(const JoinSide& joining, const JoinSide& onTable, Vec2 away) {
    // Both spinner tests come before the test for doubles, which would otherwise also catch a
    // spinner that is a double.
    if (onTable.IsSpinner) {
        return verify_spinner_p1(joining.Slot, onTable, away);
    }
    if (joining.IsSpinner) {
        return verify_spinner(joining.Slot, away);
    }
    // A double on the table that is a corner does not count as lying across, so an ordinary tile
    // joins it in line.
    if (joining.IsDouble || (onTable.IsDouble && !onTable.IsCorner)) {
        return verify_double_piece(joining.Slot, onTable, away);
    }
    return InLine(joining.Slot, onTable);
}

TileOrientation TileRotator::RotateAcoordingTo(const Face& joining, const Face& end) {
    const Vec2 away = Oriented(end.Offset(), end.MyTile().GetOrientation());
    const TileOrientation orientation = OrientationAtJoin(SideOf(joining), SideOf(end), away);
    lerp_tile_orientation(orientation, joining.MyTile());
    return orientation;
}

void TileRotator::lerp_tile_orientation(TileOrientation orientation, Tile& tile) {
    tile.SetOrientation(orientation, RotationSeconds);
}

}  // namespace zezavedi::game
