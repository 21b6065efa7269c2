// A place on a tile where another can join it: one of its two ends, or one of its two sides.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/model/TileOrientation.h"
#include "game/model/TileSet.h"

namespace zezavedi {
class Label;
}

namespace zezavedi::game {

class Tile;

/// Its offset and its hint are placed in the tile's own space, where face A is up.
class Face : public Component {
public:
    /// From a tile's centre to that of the next in line, and to that of a double lying across the line.
    static constexpr float OrdinaryDistance = 1.3F;
    static constexpr float DoubleDistance = 1;

    /// `hint` shows the score hint; its object is a child of the tile's, and is active while there is one.
    Face(Tile& tile, int id, int value, SceneObject& hint);

    int Id() const { return _id; }
    int Slot() const { return SlotOf(_id); }
    Tile& MyTile() const { return *_myTile; }
    /// Face B for face A, and face A for any other.
    Face& getOpositeFace() const;

    int Value() const { return _value; }
    void SetValue(int value) { _value = value; }

    /// The face of the neighbouring tile that this one touches, if any.
    Face* Link() const { return _link.Get(); }
    void SetLink(Face* link) { _link = link; }

    /// Where the centre of a tile that joins this face goes.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    /// The same on the table, once this tile has come to rest.
    Vec2 AttachmentPoint() const;
    /// Changes between the ordinary and the double distance. An offset at a corner stays as it is.
    void SwitchOffset();
    /// Moves the offset around the corner at which a line going this way turns left.
    void SetLongCurve(Heading line);

    /// The number of the hint; -1 when there is none.
    int Score() const { return _scoreValue; }
    /// Puts the hint just beyond the face. It shows only above zero, and while the player wants hints.
    void SetScore(int score, Color color);
    /// Moves the hint beside the left or right half of a horizontal tile.
    void SetScoreLeft();
    void SetScoreRight();
    /// Moves the hint beyond the spinner's face B.
    void SetScoreSpinner();
    /// Moves the hint beside a double, to the side on which its line goes on.
    void SetScoreBesideDouble(Heading line);
    void clear_hint();

    std::string ToString() const { return "Face :" + std::to_string(_value); }

private:
    void OnStart() override;

    void MoveHint(Vec2 local);
    void MoveHintBeside(float along);
    void RefreshHint();

    Ref<Tile> _myTile;
    int _id;
    int _value;
    Ref<Face> _link;
    Vec2 _offset{};
    Ref<SceneObject> _hint;
    Ref<Label> _hintLabel;
    int _scoreValue = -1;
};

}  // namespace zezavedi::game
