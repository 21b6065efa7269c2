// Where a scene object is. Every transform is also a rectangle, anchored in its parent's; in the world,
// where rectangles have no size, the anchored position is simply the local position.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace zezavedi {

class Transform {
public:
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    /// Degrees about the z axis, counter-clockwise.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    /// In the world. A smaller z is nearer to the camera; z adds up and is never scaled.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the root down.
    Vec2 WorldScale() const;

    const glm::mat3& LocalToWorld() const;
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;

    /// The anchors are shares of the parent's rectangle; by default both are its centre.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The point of the rectangle, as a share of it, that sits at the position; by default its centre.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The bottom-left corner's distance from the lower anchor, and the top-right one's from the upper.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    /// Pins the rectangle to one point of its parent, with the same point of its own as pivot.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Makes the rectangle fill its parent.
    void Stretch(Insets margins = {});

    /// The rectangle around the pivot, and the upright box around it in the world.
    Rect LocalRect() const;
    Rect WorldBounds() const;

protected:
    enum class Change { Placement, Size };

    Transform() = default;
    ~Transform() = default;

    void AttachTo(const Transform* parent, bool keepWorldPlacement);

private:
    struct Derived {
        std::uint64_t Revision = 0;
        Vec2 Size{};
        Vec2 AnchorPoint{};
        glm::mat3 LocalToWorld{1};
        float Z = 0;
    };

    virtual void OnTransformChanged(Change change) = 0;

    template <class Value>
    void Assign(Value& field, Value value, Change change);
    const Derived& Resolve() const;

    const Transform* _parentTransform = nullptr;
    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{};
    Vec2 _scale{1};
    float _z = 0;
    float _rotation = 0;
    mutable Derived _derived;
};

/// The nine usual points of a rectangle, for anchors and pivots.
namespace Anchor {

inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Center{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};

}  // namespace Anchor

}  // namespace zezavedi
