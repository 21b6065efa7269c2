// The board camera. It follows the line of play, and widens its view until the tiles fit the play area.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace zezavedi {
class Camera;
}

namespace zezavedi::game {

class Table;

/// By how much one step widens a view whose play area is too small for the tiles; nothing when they fit.
std::optional<float> ZoomOutFactor(Vec2 tiles, Vec2 playArea);

/// It sits on the main camera's object.
class Zoom : public Component {
public:
    /// The camera's orthographic size when a round begins.
    static constexpr float MIN_ZOOM = 7.5F;

    /// How far the camera sits below the centre of the tiles, in world units: room for the footer.
    float offsetheight = 0.8F;

    void SetupManager(Table& table);
    void Init();
    void Reset();

    /// Centres the tiles and makes them fit, while the camera is on.
    void MoveBoard();
    void SetOn() { _enabledCam = true; }
    void SetOff() { _enabledCam = false; }

    Camera& cam() const { return *_cam; }
    /// The part of the screen that belongs to the table, in pixels, and the part of the world that it shows.
    static Rect PlayAreaOnScreen();
    Rect Bounds() const;

    /// Where the camera is heading, and the size it is heading for.
    Vec2 final_position() const { return _finalPosition; }
    float zoom_final() const { return _zoomFinal; }

private:
    void JumpTo(Vec2 position, float size);
    void CheckTilesZoomOut(Vec2 extent);

    Ref<Camera> _cam;
    Ref<Table> _table;
    Vec2 _finalPosition{};
    float _zoomFinal = MIN_ZOOM;
    bool _enabledCam = false;
};

}  // namespace zezavedi::game
