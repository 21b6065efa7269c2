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
    _playtimeInSeconds += std::min(Time::UnscaledDelta(), LimitDeltaTime);
    if (_playtimeInSeconds >= PlaytimeSendIntervalInSeconds) {
        _playtimeInSeconds -= PlaytimeSendIntervalInSeconds;
        _increasePlaytime(PlaytimeSendIntervalInSeconds);
    }
}

}  // namespace zezavedi::analytics
