/*
 * Gives an outermost canvas its pivot, size, scale and position, so that its rectangle covers the
 * whole screen or the main camera's view. Fit does this on enabling, after a change of mode or
 * scaler, and in each LateUpdate. A canvas with another above it is left as it is, and takes its
 * scale factor from the outermost one.
 */
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (!ReferenceResolution) {
        return 1;
    }
    const Vec2 ratio = screenSize / *ReferenceResolution;
    // A reference of 800 by 600 on a screen of 1600 by 900 gives ratios 2 and 1.5; the smaller
    // leaves a canvas of about 1067 by 600.
    if (Expand) {
        return std::min(ratio.x, ratio.y);
    }
    // A geometric blend, so that twice as wide and half as high cancel out.
    return std::pow(ratio.x, 1 - MatchWidthOrHeight) * std::pow(ratio.y, MatchWidthOrHeight);
}

Canvas& Canvas::Create(std::string name, const CanvasSettings& settings, SceneObject* parent) {
    Canvas& canvas = SceneObject::Create(std::move(name), parent).Add<Canvas>(settings);
    canvas.Fit();
    return canvas;
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    // The ancestors are asked first, so the highest canvas wins over one on the object itself.
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

void Canvas::SetMode(CanvasMode mode) {
    if (std::exchange(_settings.Mode, mode) != mode) {
        OnSettingsChanged();
    }
}

void Canvas::SetScaler(const CanvasScaler& scaler) {
    if (std::exchange(_settings.Scaler, scaler) != scaler) {
        OnSettingsChanged();
    }
}

float Canvas::ScaleFactor() const {
    return RootOf(Object())->Scaler().ScaleFor(Screen::Size());
}

void Canvas::Fit() {
    SceneObject& object = Object();
    if (object.Parent() && RootOf(*object.Parent())) {
        return;
    }
    const float factor = Scaler().ScaleFor(Screen::Size());
    const Vec2 size = Screen::Size() / factor;
    const Camera* camera = Mode() == CanvasMode::Camera ? Camera::Main() : nullptr;
    const Vec2 center = camera ? Vec2(camera->Object().Position()) : Screen::Size() / 2.0F;
    // Times the canvas height, this is the full height of the view: 10 / 600 for an orthographic
    // size of 5 and 600 units.
    const Vec2 scale(camera ? 2 * camera->OrthographicSize() / size.y : factor);

    object.SetPivot(Anchor::Center);
    object.SetSize(size);
    // The scale is meant for the world, so the parent's own is divided out.
    object.SetLocalScale(object.Parent() ? scale / object.Parent()->WorldScale() : scale);
    object.SetPosition({center, object.Position().z});
}

void Canvas::OnEnable() {
    OnSettingsChanged();
}

void Canvas::OnDisable() {
    Screen::Invalidate();
}

void Canvas::LateUpdate() {
    Fit();
}

void Canvas::OnSettingsChanged() {
    Fit();
    if (IsActive()) {
        Screen::Invalidate();
    }
}

}  // namespace zezavedi
