/*
 * Follows the pointer frame by frame: CountTap counts low presses and starts the hold, and Update
 * sends the open request once the hold has lasted, or resets the gesture.
 */
#include "debug/menu/DebugMenuTouchTrigger.h"

#include <utility>

#include "contracts/debug/IDebugMenuController.h"
#include "core/bus/IMediator.h"
#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"

namespace zezavedi {

void DebugMenuTouchTrigger::Update() {
    const Vec2 position = Input::PointerPosition();
    const bool hasMoved = std::exchange(_lastPosition, position) != position;
    const bool isLow = position.y <= Screen::Size().y * BottomAreaThreshold;

    if (Input::WasPointerPressedThisFrame()) {
        if (isLow) {
            CountTap();
        }
    } else if (!Input::IsPointerPressed()) {
        if (_waitingForHold) {
            Reset();
        }
    } else if (!isLow) {
        if (hasMoved) {
            Reset();
        }
    } else if (_waitingForHold && Time::AtLeast(Time::Now() - _holdStartTime, RequiredHoldTime)) {
        // Reset first, so that holding on does not send the request again.
        Reset();
        _mediator.Send(DebugMenuOpenEvent{.Toggle = true});
    }
}

void DebugMenuTouchTrigger::CountTap() {
    const double now = Time::Now();
    // The window runs from the previous tap: taps at 0, 0.4 and 0.8 seconds make three.
    _tapCount = Time::AtMost(now - _lastTapTime, TapTimeWindow) ? _tapCount + 1 : 1;
    _lastTapTime = now;
    if (_tapCount == RequiredTaps) {
        _waitingForHold = true;
        _holdStartTime = now;
    }
}

void DebugMenuTouchTrigger::Reset() {
    _tapCount = 0;
    _waitingForHold = false;
}

}  // namespace zezavedi
