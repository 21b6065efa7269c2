/*
 * Turns short descriptions of a rectangle into anchors, pivot, position and size delta, which
 * `AddBox` writes to a new child. The size delta adds to the span between the anchors: it is the
 * full size where they coincide, and usually negative where they stretch.
 */
#include "style/Placement.h"

namespace zezavedi::style {

void Placement::ApplyTo(Transform& transform) const {
    transform.SetAnchors(AnchorMin, AnchorMax);
    transform.SetPivot(Pivot);
    transform.SetAnchoredPosition(Position);
    transform.SetSizeDelta(SizeDelta);
}

Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, anchor, position, size};
}

Placement Around(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, Anchor::Center, position, size};
}

Placement Centered(Vec2 size, Vec2 position) {
    return At(Anchor::Center, position, size);
}

Placement Fill(Insets margins) {
    // Margins of 10 left and 30 right give a position of -10 and a width delta of -40.
    return {.Position = Vec2(margins.Left - margins.Right, margins.Bottom - margins.Top) / 2.0F,
            .SizeDelta = -Vec2(margins.Left + margins.Right, margins.Bottom + margins.Top)};
}

Placement FromTop(float distance, float height, float margin) {
    // The pivot is the centre, hence the half height.
    return {Anchor::TopLeft,
            Anchor::TopRight,
            Anchor::Center,
            {0, -distance - height / 2},
            {-2 * margin, height}};
}

Placement FromBottom(float distance, float height, float margin) {
    return {Anchor::BottomLeft,
            Anchor::BottomRight,
            Anchor::Center,
            {0, distance + height / 2},
            {-2 * margin, height}};
}

SceneObject& AddBox(SceneObject& parent, std::string name, const Placement& placement) {
    SceneObject& box = parent.AddChild(std::move(name));
    placement.ApplyTo(box);
    return box;
}

}  // namespace zezavedi::style
