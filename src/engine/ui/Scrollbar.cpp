/*
 * Turns presses and drags on a track into a value from 0 to 1, and shows that value by the
 * handle's place. A press fixes the grip, drags keep it, and each change of value or handle share
 * goes through `PlaceHandle`.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Graphic.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
namespace {

/// Keeps the handle large enough to see and to grab, however long the content is.
constexpr float MinHandleShare = 0.06F;

}  // namespace

Scrollbar::Scrollbar(Axis axis, SceneObject& handle) : _axis(axis), _handle(handle) {
    PlaceHandle();
}

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pulling on past an end raises nothing.
    if (_value != before) {
        ValueChanged.Raise(_value);
    }
}

void Scrollbar::SetValueWithoutNotify(float value) {
    _value = std::clamp(value, 0.0F, 1.0F);
    PlaceHandle();
}

void Scrollbar::SetHandleShare(float share) {
    _handleShare = std::clamp(share, MinHandleShare, 1.0F);
    PlaceHandle();
}

void Scrollbar::OnCreate() {
    if (!TargetGraphic()) {
        SetTargetGraphic(_handle->Get<Graphic>());
    }
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    _grip = ShareOfTrack(event.Position) - _value * (1 - _handleShare);
    // A press beside the handle centres it there. With share 0.2 and value 0.5 the handle spans
    // 0.4 to 0.6, so a press at 0.9 sets the value to (0.9 - 0.1) / 0.8 = 1.
    if (_grip < 0 || _grip > _handleShare) {
        _grip = _handleShare / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle as long as its track has nowhere to go, and would divide by zero.
    if (AcceptsInput() && _handleShare < 1) {
        SetValue((ShareOfTrack(event.Position) - _grip) / (1 - _handleShare));
    }
}

float Scrollbar::ShareOfTrack(Vec2 screenPoint) const {
    const SceneObject& track = *_handle->Parent();
    const Rect rect = track.LocalRect();
    return rect.IsEmpty() ? 0 : ((ScreenToLocal(track, screenPoint) - rect.Min()) / rect.Size())[_axis];
}

void Scrollbar::PlaceHandle() {
    Vec2 low(0);
    Vec2 high(1);
    low[_axis] = _value * (1 - _handleShare);
    high[_axis] = low[_axis] + _handleShare;
    // Anchors are shares of the track, so the handle follows when the track is resized.
    _handle->SetAnchors(low, high);
    _handle->SetOffsets({}, {});
}

}  // namespace zezavedi
