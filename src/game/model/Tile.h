// One playing piece on the table. In a hand it is shown by a button, while it waits out of sight.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/model/Face.h"

namespace zezavedi {
class Graphic;
}

namespace zezavedi::game {

class Dot;

class Tile : public Component {
public:
    /// In world units.
    static constexpr float HalfWidth = 0.33F;
    static constexpr float HalfLength = 0.66F;

    struct Parts {
        Ref<Graphic> spriteRenderer;
        Ref<SceneObject> shadow;
        /// Shown while the tile glows: around it, and between its body and its pips.
        Ref<Graphic> Halo;
        Ref<Graphic> Sheen;
        std::array<Ref<Face>, FacesPerTile> faces;
        std::vector<Ref<Dot>> mydots;
    };

    explicit Tile(int id) : _id(id) {}
    /// Once, when the parts have been made.
    void Assemble(Parts parts);

    int Id() const { return _id; }
    Pips GetPips() const { return TileSet[_id]; }
    bool IsDouble() const { return GetPips().IsDouble(); }
    int GetValue() const { return GetPips().Sum(); }
    Face& FaceAt(int slot) const { return *_parts.faces[slot]; }
    const std::array<Ref<Face>, FacesPerTile>& faces() const { return _parts.faces; }

    bool IsSpinner() const { return _isSpinner; }
    /// Makes it the spinner: its ends are joined from its sides, and its sides show its value.
    void setup_to_spinner();
    /// For a spinner that lies in `Vertical_B`: keeps each face's offset on the side of that face's arm.
    void ReverseOffsets();
    /// For another double, which lies across the line that ends in `joined`.
    void SetDoubleOffsets(const Face& joined);
    /// Gives the end that touches this face its ordinary offset again.
    void SwitchSlotToSupportNormal(const Face& linked);
    /// The same for one of its own ends.
    void switch_back(const Face& end);

    /// A corner tile is the first after a turn of its arm.
    bool isTapped() const { return _isTapped; }
    void SetTapped(bool tapped) { _isTapped = tapped; }

    /// Where it rests or is moving to.
    Vec2 final_position() const { return _finalPosition; }
    void SetFinalPosition(Vec2 position) { _finalPosition = position; }
    void GoTo(Vec2 position);
    /// Puts it there at once, which leaves its final position as it is.
    void Follow_Mouse(Vec2 position) { Object().SetPosition({position, 0}); }

    /// Whether it comes to rest to the right of, or above, a point or where another tile is now.
    bool isOnRight(Vec2 point) const { return point.x < _finalPosition.x; }
    bool isOnTop(Vec2 point) const { return point.y < _finalPosition.y; }
    bool isOnRight(const Tile& other) const { return isOnRight(Vec2(other.Object().Position())); }
    bool isOnTop(const Tile& other) const { return isOnTop(Vec2(other.Object().Position())); }

    TileOrientation GetOrientation() const { return _orientation; }
    bool isVertical() const { return IsVertical(_orientation); }
    void SetOrientation(TileOrientation orientation, float seconds);
    /// The room it claims on each side of its centre: a little more than it covers.
    float GetWidth() const;
    float GetHeight() const;
    Vec2 Extents() const { return {GetWidth(), GetHeight()}; }

    /// Swells a little, and goes back.
    void ScaleIn();

    void Glow(Color color);
    void UnGlow() { Glow(Color::White()); }
    void clear_hints();
    /// Shows that this tile's open end has scored for a seat.
    virtual void DoScoreAnimation(int /*seat*/) {}

    std::string ToString() const { return Object().Name(); }

private:
    void ScaleOut();
    void SetOrientationInfo(TileOrientation orientation);
    void SetOffsets(const std::array<Vec2, FacesPerTile>& offsets, float sign);

    int _id;
    Parts _parts;
    Vec2 _finalPosition{};
    TileOrientation _orientation = TileOrientation::Vertical_A;
    bool _isSpinner = false;
    bool _isTapped = false;
};

/// A tile that flashes in the colour of the side that scores with it.
class TileVessra final : public Tile {
public:
    TileVessra(int id, Graphic& flash);

    void DoScoreAnimation(int seat) override;

private:
    void HideFlash();

    Ref<Graphic> _renderAnimation;
};

}  // namespace zezavedi::game
