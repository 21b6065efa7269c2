#include "analytics/customevents/PlaytimeTracker.h"

#include <algorithm>

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace zezavedi::analytics {
namespace {

constexpr int PlaytimeSendIntervalInSeconds = 5;
/// In seconds. The first frame after a stay in the background lasts as long as the stay did.
constexpr float LimitDeltaTime = 1;
/// A still screen sleeps until something is due. Frames come at least this often, so that none is longer
/// than the limit, even when it wakes a little late.
constexpr float LongestStillFrameSeconds = 0.95F * LimitDeltaTime;

}  // namespace

void PlaytimeTracker::OnFocus(bool hasFocus) {
    if (hasFocus) {
        KeepFramesComing();
    }
}

void PlaytimeTracker::KeepFramesComing() {
    if (Application::HasFocus() && !_nextFrame.IsRunning()) {
        _nextFrame = Tweens::Shielded(
            Tweens::After(*this, LongestStillFrameSeconds, [this] { KeepFramesComing(); }).Unscaled());
    }
}

void PlaytimeTracker::Update() {
    if (!Application::HasFocus()) {
        return;
    }
    _playtimeInSeconds += std::min(Time::UnscaledDelta(), LimitDeltaTime);
    if (_playtimeInSeconds >= PlaytimeSendIntervalInSeconds) {
        _playtimeInSeconds -= PlaytimeSendIntervalInSeconds;
        _increasePlaytime(PlaytimeSendIntervalInSeconds);
    }
}

}  // namespace zezavedi::analytics
