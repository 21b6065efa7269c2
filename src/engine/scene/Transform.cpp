/*
 * Works out where a rectangle lies from its anchors, pivot, size delta, rotation and scale.
 * Setters end in Assign, which raises a revision shared by all transforms and reports the change.
 * Derived values come from Resolve, which computes them again, parent first, when the stored
 * revision is out of date. Setters for world placement turn their value into the parent's terms,
 * and AttachTo uses them to keep an object in place under a new parent.
 */
#include "engine/scene/Transform.h"

#include <array>
#include <cmath>

#include "engine/base/PerLaunch.h"

namespace zezavedi {
namespace {

/// Grows with every change to any transform; what was derived under an older value is derived again.
struct GeometryRevision {
    std::uint64_t Value = 1;
};

/// The cosine and sine. Right angles are exact, so that tiles turned by them line up exactly.
Vec2 Direction(float degrees) {
    constexpr std::array<Vec2, 4> RightAngles = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const float quarters = std::fmod(degrees, 360.0F) / 90;
    if (quarters == std::round(quarters)) {
        // fmod keeps the sign, so quarters lies between -4 and 4 and adding 4 makes it positive:
        // -90 gives -1, then 3, then {0, -1}.
        return RightAngles.at(static_cast<std::size_t>(quarters + 4) % 4);
    }
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// A mirrored parent reverses the sense in which its children turn.
float TurningSense(const Transform& parent) {
    const Vec2 scale = parent.WorldScale();
    return scale.x * scale.y < 0 ? -1.0F : 1.0F;
}

}  // namespace

template <class Value>
void Transform::Assign(Value& field, Value value, Change change) {
    if (field != value) {
        field = value;
        // Raised before the notification, so an override that reads derived values gets fresh
        // ones.
        ++PerLaunch<GeometryRevision>().Value;
        OnTransformChanged(change);
    }
}

const Transform::Derived& Transform::Resolve() const {
    const std::uint64_t revision = PerLaunch<GeometryRevision>().Value;
    if (_derived.Revision == revision) {
        return _derived;
    }
    const Derived parent = _parentTransform ? _parentTransform->Resolve() : Derived();
    const Vec2 parentPivot = _parentTransform ? _parentTransform->_pivot : Anchor::Center;
    const Vec2 span = _anchorMax - _anchorMin;

    _derived.Revision = revision;
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a delta of 10, the width is 200 * 0.5 +
    // 10 = 110.
    _derived.Size = parent.Size * span + _sizeDelta;
    // Measured from the parent's pivot: in the same case, with own pivot 0 and parent pivot 0.5, x
    // is 200 * (0.25 - 0.5) = -50.
    _derived.AnchorPoint = parent.Size * (_anchorMin + span * _pivot - parentPivot);
    _derived.Z = parent.Z + _z;

    const Vec2 x = Direction(_rotation);
    // The columns are the turned and scaled x axis, the y axis a quarter turn from it, and the
    // translation.
    const glm::mat3 local(Vec3(x * _scale.x, 0), Vec3(Vec2(-x.y, x.x) * _scale.y, 0),
                          Vec3(_derived.AnchorPoint + _anchoredPosition, 1));
    _derived.LocalToWorld = parent.LocalToWorld * local;
    return _derived;
}

Vec3 Transform::LocalPosition() const {
    return {Resolve().AnchorPoint + _anchoredPosition, _z};
}

void Transform::SetLocalPosition(Vec3 position) {
    SetAnchoredPosition(Vec2(position) - Resolve().AnchorPoint);
    Assign(_z, position.z, Change::Placement);
}

void Transform::SetLocalRotation(float degrees) {
    Assign(_rotation, degrees, Change::Placement);
}

void Transform::SetLocalScale(Vec2 scale) {
    Assign(_scale, scale, Change::Placement);
}

Vec3 Transform::Position() const {
    const Derived& derived = Resolve();
    return {Vec2(derived.LocalToWorld[2]), derived.Z};
}

void Transform::SetPosition(Vec3 position) {
    if (_parentTransform) {
        // Z is summed along the parents, without rotation or scale, so subtraction takes it back.
        position = Vec3(_parentTransform->ToLocal(position), position.z - _parentTransform->Resolve().Z);
    }
    SetLocalPosition(position);
}

float Transform::Rotation() const {
    return _parentTransform ? _parentTransform->Rotation() + TurningSense(*_parentTransform) * _rotation
                            : _rotation;
}

void Transform::SetRotation(float degrees) {
    // The sense is 1 or -1, so multiplying by it undoes it: under a mirrored parent at 30, a world
    // value of 10 gives (10 - 30) * -1 = 20, and Rotation returns 30 - 20.
    SetLocalRotation(_parentTransform
                         ? (degrees - _parentTransform->Rotation()) * TurningSense(*_parentTransform)
                         : degrees);
}

Vec2 Transform::WorldScale() const {
    return _parentTransform ? _parentTransform->WorldScale() * _scale : _scale;
}

const glm::mat3& Transform::LocalToWorld() const {
    return Resolve().LocalToWorld;
}

Vec2 Transform::ToWorld(Vec2 local) const {
    return LocalToWorld() * Vec3(local, 1);
}

Vec2 Transform::ToLocal(Vec2 world) const {
    const glm::mat2 axes(LocalToWorld());
    // Scaled to nothing, a transform has one point only.
    return glm::determinant(axes) == 0 ? Vec2() : glm::inverse(axes) * (world - Vec2(LocalToWorld()[2]));
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Assign(_anchorMin, min, Change::Size);
    Assign(_anchorMax, max, Change::Size);
}

void Transform::SetPivot(Vec2 pivot) {
    Assign(_pivot, pivot, Change::Size);
}

void Transform::SetAnchoredPosition(Vec2 position) {
    Assign(_anchoredPosition, position, Change::Placement);
}

void Transform::SetSizeDelta(Vec2 delta) {
    Assign(_sizeDelta, delta, Change::Size);
}

Vec2 Transform::Size() const {
    return Resolve().Size;
}

void Transform::SetSize(Vec2 size) {
    const Vec2 parentSize = _parentTransform ? _parentTransform->Size() : Vec2();
    SetSizeDelta(size - parentSize * (_anchorMax - _anchorMin));
}

Vec2 Transform::OffsetMin() const {
    // The parent's size cancels out, so this is the offset of the minimum corner from the minimum
    // anchor.
    return _anchoredPosition - _sizeDelta * _pivot;
}

Vec2 Transform::OffsetMax() const {
    return OffsetMin() + _sizeDelta;
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Reads the delta just set: offsets 10 and -20 with pivot 0.5 give a delta of -30 and a
    // position of 10 - 15 = -5.
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void Transform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetAnchoredPosition(position);
    SetSizeDelta(size);
}

void Transform::Stretch(Insets margins) {
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    SetOffsets({margins.Left, margins.Bottom}, {-margins.Right, -margins.Top});
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Rect Transform::WorldBounds() const {
    const Rect local = LocalRect();
    const glm::mat3& matrix = LocalToWorld();
    // Half the extent on each world axis: at scale 1, a 4 by 2 rectangle turned by 90 degrees
    // reaches 1 in x and 2 in y.
    const Vec2 reach =
        (glm::abs(Vec2(matrix[0]) * local.Width) + glm::abs(Vec2(matrix[1]) * local.Height)) / 2.0F;
    const Vec2 center = ToWorld(local.Center());
    return Rect::Between(center - reach, center + reach);
}

void Transform::AttachTo(const Transform* parent, bool keepWorldPlacement) {
    if (!keepWorldPlacement) {
        Assign(_parentTransform, parent, Change::Size);
        return;
    }
    // Read before the parent changes, since all four depend on it.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    const Vec2 size = Size();
    Assign(_parentTransform, parent, Change::Size);

    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
    // A flattened parent allows no division, so the local scale stays as it was.
    if (parentScale.x != 0 && parentScale.y != 0) {
        SetLocalScale(scale / parentScale);
    }
    SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
}

}  // namespace zezavedi
