// The one list of everything that is due at some time: tweens, timed callbacks and the timers of tasks.
// Internal to the engine.
#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace zezavedi {

struct TimelineEntry {
    Lifeline Life;
    CancellationToken Token;

    double Delay = 0;
    double Duration = 0;
    Ease Curve = Ease::Linear;
    LoopMode Loop = LoopMode::Once;
    int Passes = 1;
    bool Unscaled = false;
    bool Shielded = false;

    std::function<std::function<void(float)>()> Begin;
    std::function<void(float)> Apply;
    Action OnComplete;
    std::optional<Promise<>> Completion;

    /// The frame in which it was made, whose time has passed already and does not count.
    std::int64_t Frame = 0;
    double Elapsed = 0;
    bool Paused = false;
    bool Ended = false;

    bool IsLive() const { return !Ended && Life.IsAlive() && !Token.IsCancelled(); }
};

namespace Timeline {

std::shared_ptr<TimelineEntry> Add(const Owner& owner, double seconds);
const std::vector<std::shared_ptr<TimelineEntry>>& Entries();

/// The frame's tween stage.
void Advance();
/// The unscaled seconds until the tween stage has work: 0 while a tween moves or an entry waits to be
/// dropped, infinity when nothing will ever be due without a change.
double SecondsUntilDue();
/// Removes what has ended or lost its owner, and tells whoever awaits it.
void DropCancelled();

}  // namespace Timeline

}  // namespace zezavedi
