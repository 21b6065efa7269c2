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
}

}  // namespace zezavedi::analytics
