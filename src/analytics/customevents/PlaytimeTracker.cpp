#include "analytics/customevents/PlaytimeTracker.h"

#include <algorithm>

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace zezavedi::analytics {
namespace {

constexpr int PlaytimeSendIntervalInSeconds = 5;
/// In seconds. The first frame after a stay in the background lasts as long as the stay did.
constexpr float LimitDeltaTime = 1;

}  // namespace

void PlaytimeTracker::Update() {
    if (!Application::HasFocus()) {
        return;
    }
    // A still screen sleeps where a phone would run a frame after another, each well under the limit, so
    // the sleep counts in full.
    const float slept = Time::SleptDelta();
    _playtimeInSeconds += slept + std::min(Time::UnscaledDelta() - slept, LimitDeltaTime);
    if (_playtimeInSeconds >= PlaytimeSendIntervalInSeconds) {
        _playtimeInSeconds -= PlaytimeSendIntervalInSeconds;
        _increasePlaytime(PlaytimeSendIntervalInSeconds);
    }
    if (!_nextStep.IsRunning()) {
        WakeWhenNextStepIsDue();
    }
}

// The timer runs in the same frames as the count, so it ends in the frame that completes the step. Where
// the count lags behind it (a frame over the limit, or frames without the focus), it is set again from
// there; past the step, it is due at once and the rest is handed on a step a frame.
void PlaytimeTracker::WakeWhenNextStepIsDue() {
    const float left = std::max(PlaytimeSendIntervalInSeconds - _playtimeInSeconds, 0.0F);
    const auto again = [this] {
        if (Application::HasFocus()) {
            WakeWhenNextStepIsDue();
        }
    };
    _nextStep = Tweens::Shielded(Tweens::After(*this, left, again).Unscaled());
}

}  // namespace zezavedi::analytics
