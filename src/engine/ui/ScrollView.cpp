/*
 * Scrolls content by changing its anchored position within the range that `RestingRange` derives
 * from the sizes of content and viewport. Drag events place the content directly, while wheel
 * events only store a distance to travel. `LateUpdate` measures the speed during a drag and
 * otherwise lets `Coast` move each axis by spring, wheel or inertia. It then compares position and
 * range with those last reported, and on a change updates the scrollbars and raises
 * `ValueChanged`.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/ClipMask.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Scrollbar.h"

namespace zezavedi {
namespace {

constexpr float SpeedKeptPerSecond = 0.1F;
constexpr float SpringRatePerSecond = 18;
constexpr float WheelRatePerSecond = 22;
/// How quickly the measured speed follows the pointer's.
constexpr float TrackingRatePerSecond = 25;
constexpr float PixelsPerNotch = 160;
/// The share of the pointer's movement that the content follows as it leaves its range.
constexpr float Stretchiness = 0.55F;

// Below these, in the viewport's units, the content comes to rest.
constexpr float RestDistance = 0.5F;
constexpr float RestSpeedPerSecond = 12;

/// The share of a distance that is covered in this time, when the speed is `rate` times what is left.
float Approach(float ratePerSecond, float seconds) {
    return 1 - std::exp(-ratePerSecond * seconds);
}

/// How far the content goes beyond its range when pulled that far: never a whole viewport.
float Stretch(float pull, float viewSize) {
    // In a viewport of 400, a pull of 100 gives 55 * 400 / 455, about 48. The check for zero also
    // avoids 0 / 0 in a viewport without size.
    const float give = pull * Stretchiness;
    return pull == 0 ? 0 : give * viewSize / (std::abs(give) + viewSize);
}

}  // namespace

ScrollView::ScrollView(SceneObject& content) : _content(content) {}

SceneObject& ScrollView::Viewport() const {
    return *_content->Parent();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Range range = RestingRange();
    Vec2 position{};
    for (const Axis axis : BothAxes) {
        // An axis with nothing to scroll reports 0.
        if (const float length = range.High[axis] - range.Low[axis]; length > 0) {
            position[axis] = (range.High[axis] - _content->AnchoredPosition()[axis]) / length;
        }
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // The range depends on sizes that a pending layout may still change.
    Layout::Update();
    const Range range = RestingRange();
    Vec2 anchored = _content->AnchoredPosition();
    anchored[axis] = glm::mix(range.High[axis], range.Low[axis], position);
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
    _wheelTravel[axis] = 0;
}

void ScrollView::StopMovement() {
    _velocity = {};
    _wheelTravel = {};
}

void ScrollView::SetScrollbar(Axis axis, Scrollbar& bar) {
    _bars[axis] = bar;
    // An empty range differs from any other, so the next `LateUpdate` sets up the new bar even if
    // nothing has moved.
    _reportedRange.reset();
    bar.ValueChanged.Add(*this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsActive()) {
        StopMovement();
        _drag = Drag{ScreenToLocal(Viewport(), event.Position), _content->AnchoredPosition()};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag) {
        return;
    }
    // Measured from where the drag began and not from the last event, so that clamping and
    // stretching do not add up over the drag.
    const Vec2 wanted = _drag->ContentStart + ScreenToLocal(Viewport(), event.Position) - _drag->PointerStart;
    const Range range = RestingRange();
    Vec2 position = _content->AnchoredPosition();
    for (const Axis axis : BothAxes) {
        if (Scrolls(axis)) {
            position[axis] = std::clamp(wanted[axis], range.Low[axis], range.High[axis]);
            if (Ends == Overscroll::Elastic) {
                position[axis] += Stretch(wanted[axis] - position[axis], Viewport().Size()[axis]);
            }
        }
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _drag.reset();
    // Otherwise the speed that `LateUpdate` measured during the drag carries on as inertia.
    if (!HasInertia || event.IsInterrupted) {
        StopMovement();
    }
}

void ScrollView::OnWheel(const PointerEvent& event) {
    Vec2 notches = event.Wheel;
    if (!Vertical) {
        // Most wheels turn one way only.
        notches.x -= notches.y;
    }
    const Vec2 pixels = notches * PixelsPerNotch;
    // The difference of two converted points is a pure distance, free of the viewport's own place
    // on the screen.
    _wheelTravel -= ScreenToLocal(Viewport(), pixels) - ScreenToLocal(Viewport(), {});
    _velocity = {};
}

void ScrollView::OnCreate() {
    if (!Viewport().Get<ClipMask>()) {
        Viewport().Add<ClipMask>();
    }
}

void ScrollView::OnDisable() {
    _drag.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // The time is divided by below, so a frame without any is skipped.
    if (!_content || seconds <= 0) {
        return;
    }
    const Range range = RestingRange();
    Vec2 position = _content->AnchoredPosition();
    if (_drag) {
        // The reported position is still that of the previous frame here, so it must not be
        // updated before this.
        const Vec2 speed = (position - _reportedPosition) / seconds;
        // Smoothed, so that one uneven frame does not set the speed of the release.
        _velocity = glm::mix(_velocity, speed, Approach(TrackingRatePerSecond, seconds));
    } else {
        for (const Axis axis : BothAxes) {
            position[axis] = Coast(axis, position[axis], range, seconds);
        }
        _content->SetAnchoredPosition(position);
    }

    if (position != _reportedPosition || range != _reportedRange) {
        _reportedPosition = position;
        _reportedRange = range;
        UpdateScrollbars(range);
        ValueChanged.Raise(NormalizedPosition());
    }
}

ScrollView::Range ScrollView::RestingRange() const {
    const Vec2 view = Viewport().Size();
    const Vec2 pivot = _content->Pivot();
    // Content smaller than the viewport counts as equally large, which makes low and high the
    // same.
    const Vec2 size = glm::max(view, _content->Size() * glm::abs(_content->LocalScale()));
    const Vec2 anchor = view * glm::mix(_content->AnchorMin(), _content->AnchorMax(), pivot);
    // For a viewport of 400 and content of 1000, with pivot and anchors at the top, high is 1000 -
    // 400 = 600 and low is 0. Position 0 then shows the top, and 600 the bottom.
    const Vec2 high = size * pivot - anchor;
    return {high - (size - view), high};
}

float ScrollView::Coast(Axis axis, float position, const Range& range, float seconds) {
    float& velocity = _velocity[axis];
    float& travel = _wheelTravel[axis];
    if (!Scrolls(axis)) {
        velocity = travel = 0;
        return position;
    }
    const auto confine = [&](float value) { return std::clamp(value, range.Low[axis], range.High[axis]); };

    // The spring comes first: outside the range it takes over any speed left from a drag or from
    // inertia, and drops the wheel's travel.
    if (const float end = confine(position); end != position) {
        // A critically damped spring, solved exactly so that a long frame cannot make it swing.
        const float decay = 1 - Approach(SpringRatePerSecond, seconds);
        const float push = (velocity + SpringRatePerSecond * (position - end)) * seconds;
        // From 100 beyond the end, at rest, a frame of 1/60 s gives a push of 30 and a decay of
        // 0.74, so about 96 remains.
        const float beyond = (position - end + push) * decay;
        velocity = (velocity - SpringRatePerSecond * push) * decay;
        travel = 0;
        if (Ends == Overscroll::Clamped || std::abs(beyond) < RestDistance) {
            velocity = 0;
            return end;
        }
        return end + beyond;
    }

    if (travel != 0) {
        // Cuts off travel past the end, so that turning the wheel back takes effect at once.
        travel = confine(position + travel) - position;
        // The step is a share of what is left, so it shrinks but would never reach the goal; the
        // last bit is covered in one go.
        const float step =
            std::abs(travel) < RestDistance ? travel : travel * Approach(WheelRatePerSecond, seconds);
        travel -= step;
        return confine(position + step);
    }

    // The power makes the slowdown independent of the frame rate: a speed of 600 is down to 60
    // after one second.
    velocity = std::abs(velocity) < RestSpeedPerSecond ? 0 : velocity * std::pow(SpeedKeptPerSecond, seconds);
    const float next = position + velocity * seconds;
    if (Ends == Overscroll::Clamped && confine(next) != next) {
        velocity = 0;
        return confine(next);
    }
    // Elastic content may pass its end here, and the spring brings it back from the next frame on.
    return next;
}

void ScrollView::UpdateScrollbars(const Range& range) {
    for (const Axis axis : BothAxes) {
        Scrollbar* bar = _bars[axis].Get();
        if (!bar) {
            continue;
        }
        const float hidden = range.High[axis] - range.Low[axis];
        bar->Object().SetActive(hidden > RestDistance);
        if (hidden > RestDistance) {
            const float view = Viewport().Size()[axis];
            // A viewport of 400 with 600 hidden gives a handle of 400 / 1000 = 0.4 of the track.
            bar->SetHandleShare(view / (view + hidden));
            // Notifying would call back into `SetNormalizedPosition`, which stops the movement
            // along this axis.
            bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
        }
    }
}

}  // namespace zezavedi
