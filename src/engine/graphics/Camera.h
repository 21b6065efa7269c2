// An orthographic view of the world, centred on its object. It never turns.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class Camera : public Component {
public:
    explicit Camera(float orthographicSize = 5, Color background = Color::Black());

    /// The active camera that was enabled first. Without one, the world's units are the screen's pixels.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    /// Width over height.
    float Aspect() const;
    Color Background() const { return _background; }
    void SetBackground(Color color);

    /// The viewport runs from 0 to 1 across and up the screen.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    Vec2 ViewportToScreen(Vec2 viewport) const;
    glm::mat3 WorldToScreenMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize;
    Color _background;
};

}  // namespace zezavedi
