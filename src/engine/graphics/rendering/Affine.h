// Helpers for the matrices that place things in the plane.
#pragma once

#include <cmath>

#include "engine/base/Geometry.h"

namespace zezavedi::Affine {

/// Scales about the origin and then moves.
inline glm::mat3 ScaleAndMove(Vec2 scale, Vec2 offset) {
    return {scale.x, 0, 0, 0, scale.y, 0, offset.x, offset.y, 1};
}

inline Vec2 Apply(const glm::mat3& matrix, Vec2 point) {
    return {matrix[0].x * point.x + matrix[1].x * point.y + matrix[2].x,
            matrix[0].y * point.x + matrix[1].y * point.y + matrix[2].y};
}

/// The upright box around a transformed rectangle.
inline Rect BoundsOf(const glm::mat3& matrix, const Rect& area) {
    const Vec2 half =
        (glm::abs(Vec2(matrix[0])) * area.Width + glm::abs(Vec2(matrix[1])) * area.Height) / 2.0F;
    const Vec2 center = Apply(matrix, area.Center());
    return Rect::Between(center - half, center + half);
}

/// False when the matrix flattens the plane, as a scale of 0 does, or holds something that is not a number.
inline bool IsInvertible(const glm::mat3& matrix) {
    return std::isnormal(glm::determinant(matrix)) && std::isfinite(matrix[2].x + matrix[2].y);
}

}  // namespace zezavedi::Affine
