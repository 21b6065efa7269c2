// Vectors and rectangles. The y axis points up everywhere: in the world, on canvases and on the screen.
#pragma once

#include <glm/glm.hpp>

namespace zezavedi {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A rectangle given by its bottom-left corner and its size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect Between(Vec2 corner, Vec2 opposite) {
        const Vec2 low = glm::min(corner, opposite);
        const Vec2 size = glm::abs(opposite - corner);
        return {low.x, low.y, size.x, size.y};
    }

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    bool Contains(Vec2 point) const {
        return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
    }

    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(Min(), other.Min());
        return Between(low, glm::max(low, glm::min(Max(), other.Max())));
    }

    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }

    bool operator==(const Insets&) const = default;
};

}  // namespace zezavedi
