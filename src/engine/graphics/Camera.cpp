/*
 * Converts points between world, viewport and screen space, and keeps the enabled cameras in a
 * per-launch list whose front is the main one. Viewport coordinates run from 0 to 1 across the
 * screen and are the middle step between the other two. Enabling, disabling, or changing the size
 * or background of an active camera invalidates the screen.
 */
#include "engine/graphics/Camera.h"

#include <utility>
#include <vector>

#include "engine/base/PerLaunch.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/rendering/Affine.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Scenes.h"

namespace zezavedi {
namespace {

struct ActiveCameras {
    std::vector<Ref<Camera>> InOrderEnabled;
};

}  // namespace

Camera::Camera(float orthographicSize, Color background)
    : _orthographicSize(orthographicSize), _background(background) {}

Camera* Camera::Main() {
    const auto& cameras = PerLaunch<ActiveCameras>().InOrderEnabled;
    return cameras.empty() ? nullptr : cameras.front().Get();
}

void Camera::SetOrthographicSize(float size) {
    if (std::exchange(_orthographicSize, size) != size && IsActive()) {
        Screen::Invalidate();
    }
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

void Camera::SetBackground(Color color) {
    if (std::exchange(_background, color) != color && IsActive()) {
        Screen::Invalidate();
    }
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return ViewportToScreen(WorldToViewport(world));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return ViewportToWorld(ScreenToViewport(screen));
}

// The orthographic size is half the visible height. With size 5, aspect 2 and the camera at the
// origin, the view is 20 by 10 units, so world (5, 0) gives (0.75, 0.5).
Vec2 Camera::WorldToViewport(Vec2 world) const {
    return (world - Vec2(Object().Position())) / (Vec2(Aspect(), 1) * 2.0F * _orthographicSize) + 0.5F;
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return Vec2(Object().Position()) + (viewport - 0.5F) * Vec2(Aspect(), 1) * 2.0F * _orthographicSize;
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
    return screen / Screen::Size();
}

Vec2 Camera::ViewportToScreen(Vec2 viewport) const {
    return viewport * Screen::Size();
}

glm::mat3 Camera::WorldToScreenMatrix() const {
    // One scale serves both axes because the aspect cancels out of x: a 1000 by 500 screen at size
    // 5 has 50 pixels per unit either way.
    return Affine::ScaleAndMove(Vec2(Screen::Size().y / (2 * _orthographicSize)), WorldToScreen({0, 0}));
}

void Camera::OnEnable() {
    PerLaunch<ActiveCameras>().InOrderEnabled.emplace_back(this);
    for (Canvas* canvas : Scenes::FindAll<Canvas>()) {
        canvas->Fit();
    }
    Screen::Invalidate();
}

void Camera::OnDisable() {
    // Also sweeps out references to cameras already destroyed.
    std::erase_if(PerLaunch<ActiveCameras>().InOrderEnabled,
                  [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
    Screen::Invalidate();
}

}  // namespace zezavedi
