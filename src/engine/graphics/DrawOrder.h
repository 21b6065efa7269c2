// Where the scene's graphics are on the screen, and which lies over which. Drawing and hit tests share it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace zezavedi {

class Graphic;
class SceneObject;

/// Holds until the scene next changes.
struct PlacedGraphic {
    Graphic* Source = nullptr;
    glm::mat3 LocalToScreen{1};
    /// The upright box around the graphic, before clipping.
    Rect ScreenRect;
    /// What the masks above it leave of the screen.
    Rect Clip;
    /// The combined state of the groups on and above its object.
    float GroupAlpha = 1;
    bool Interactable = true;
    bool BlocksTouches = true;

    /// Whether the point is on the graphic, turned as it is, and inside the clip.
    bool Contains(Vec2 screenPoint) const;
    /// Whether it is neither wholly transparent nor wholly clipped.
    bool IsVisible() const;
};

/// Every active graphic, from the back to the front.
std::vector<PlacedGraphic> GraphicsInDrawOrder();
std::vector<PlacedGraphic> TouchableGraphicsInDrawOrder();
/// Of those, the ones that contain the point and block touches, as a hit test there needs them: cheaper, for
/// a walk that leaves out whatever cannot be at the point.
std::vector<PlacedGraphic> GraphicsTouchedAt(Vec2 screenPoint);

/// These hold for any object, on either kind of canvas or in the world.
glm::mat3 LocalToScreen(const SceneObject& object);
Vec2 LocalToScreen(const SceneObject& object, Vec2 local);
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screen);
Rect ScreenRectOf(const SceneObject& object);

}  // namespace zezavedi
