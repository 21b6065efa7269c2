// What a task can wait for besides other tasks. Call these on the main thread.
#pragma once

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

/// For the engine: the routines stage, and whether a task waits for it.
void ResumeRoutines();
bool AwaitsFrame();

}  // namespace zezavedi::Wait
