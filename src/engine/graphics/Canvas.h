// The root of a user interface: it keeps its object's rectangle over the whole screen.
//
// The world is drawn first, with the camera canvases sorted into it: one lies over the world's graphics of
// its own and lower sorting orders, so a negative order makes a background. All overlay canvases follow, by
// their order. Canvases of one order are drawn in the order of the tree.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace zezavedi {

enum class CanvasMode {
    /// World positions under it are screen pixels.
    Overlay,
    /// It follows the main camera's position and size, so world positions under it are those of the world.
    Camera,
};

/// How many screen pixels a canvas unit takes.
struct CanvasScaler {
    /// Without one, a unit is a pixel.
    std::optional<Vec2> ReferenceResolution;
    /// 0 keeps the reference width, 1 the reference height, and values between blend the two.
    float MatchWidthOrHeight = 0;
    /// Instead of matching: the canvas is never smaller than the reference in either direction.
    bool Expand = false;

    float ScaleFor(Vec2 screenSize) const;
    bool operator==(const CanvasScaler&) const = default;
};

struct CanvasSettings {
    CanvasMode Mode = CanvasMode::Overlay;
    int SortingOrder = 0;
    CanvasScaler Scaler;
};

/// A canvas under another one only gives its part of the tree a sorting order of its own.
class Canvas : public Component {
public:
    explicit Canvas(const CanvasSettings& settings = {})
        : Component(DrawingRole::Canvas), _settings(settings) {}
    /// Makes an object with a canvas that has its size at once, even while a scene is being built.
    static Canvas& Create(std::string name, const CanvasSettings& settings = {},
                          SceneObject* parent = nullptr);
    /// The outermost canvas on the object or above it; null for an object of the world.
    static Canvas* RootOf(const SceneObject& object);

    CanvasMode Mode() const { return _settings.Mode; }
    void SetMode(CanvasMode mode);
    int SortingOrder() const { return _settings.SortingOrder; }
    const CanvasScaler& Scaler() const { return _settings.Scaler; }
    void SetScaler(const CanvasScaler& scaler);
    /// Screen pixels for each unit.
    float ScaleFactor() const;

    /// Catches up with the screen and the camera. Every frame does so after its tweens, and before it is
    /// drawn.
    void Fit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void OnSettingsChanged();

    CanvasSettings _settings;
};

}  // namespace zezavedi
