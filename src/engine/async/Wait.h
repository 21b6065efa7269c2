// What a task can wait for besides other tasks. Call these on the main thread.
#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace zezavedi::Wait {

/// Ends in the routines stage of the next frame, after the components' update.
Task<> NextFrame();

/// Ends in the next "posted work" stage, near the start of a frame.
Task<> PostedWork();

/// Ends after this much game time, which follows the time scale.
Task<> Seconds(double seconds, CancellationToken token = {});

/// Ends after this much unscaled time. Like `Seconds`, it ends cancelled within a frame of its token.
Task<> UnscaledSeconds(double seconds, CancellationToken token = {});

/// Ends once the condition holds. It is tested inside the call and then at the end of every frame that runs,
/// but a waiting condition makes no frame due: what could change it (input, posted work, a timer, a scene
/// load, another task) runs in a frame of its own. Another thread that changes what it reads must post
/// work or `MainThread::RequestFrame`. A condition that holds wins over the token; once the owner has ended
/// the condition is not tested again. Ends with what the condition throws.
Task<> Until(const Owner& owner, std::function<bool()> condition, CancellationToken token = {});

/// For the engine: the routines stage, the test of the conditions, and whether a frame is due for either.
void ResumeRoutines();
void TestConditions();
bool AwaitsFrame();

}  // namespace zezavedi::Wait
