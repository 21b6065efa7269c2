/*
 * Keeps the timed entries of one launch in creation order and runs them once per frame. Add
 * appends an entry; Advance moves its clock, applies its eased progress and completes it when its
 * time is up. Ending an entry only marks it, and DropCancelled later takes it off the list and
 * cancels a promise that is still open. SecondsUntilDue reads the same clocks to tell how long
 * nothing needs doing.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Time.h"

namespace zezavedi::Timeline {
namespace {

struct Schedule {
    std::vector<std::shared_ptr<TimelineEntry>> Entries;
};

// Turns negative once overdue. A delay of 1, a duration of 2, 3 passes and 4 seconds elapsed leave
// 1 + 6 - 4 = 3. With 0 passes it stays infinite, so such an entry never falls due.
double SecondsLeft(const TimelineEntry& entry) {
    if (entry.Passes <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    return entry.Delay + entry.Duration * entry.Passes - entry.Elapsed;
}

bool IsDue(const TimelineEntry& entry) {
    return Time::AtMost(SecondsLeft(entry), 0);
}

// A due entry skips the division, because modf at the exact end would give a share of 0 instead of
// 1. Two ping-pong passes then end in pass 1, a returning one, so the progress is 0 and the value
// is back at its start.
float Progress(const TimelineEntry& entry) {
    double pass = std::max(entry.Passes - 1, 0);
    double share = 1;
    if (!IsDue(entry) && entry.Duration > 0) {
        share = std::modf(std::max(entry.Elapsed - entry.Delay, 0.0) / entry.Duration, &pass);
    }
    const bool returning = entry.Loop == LoopMode::PingPong && std::fmod(pass, 2) == 1;
    return ApplyEase(entry.Curve, static_cast<float>(returning ? 1 - share : share));
}

void Step(TimelineEntry& entry) {
    if (!Time::AtLeast(entry.Elapsed, entry.Delay)) {
        return;
    }
    // Begin is emptied before it is called, so it runs once only, and not before the delay is
    // over.
    if (entry.Begin) {
        entry.Apply = std::exchange(entry.Begin, nullptr)();
    }
    if (entry.Apply) {
        entry.Apply(Progress(entry));
    }
    // Apply may have cancelled the entry, hence the check. Ended is set before the callback, in
    // which IsRunning is therefore already false.
    if (IsDue(entry) && entry.IsLive()) {
        entry.Ended = true;
        if (entry.OnComplete) {
            Guarded(entry.OnComplete);
        }
        if (entry.Completion) {
            entry.Completion->Resolve();
        }
    }
}

}  // namespace

std::shared_ptr<TimelineEntry> Add(const Owner& owner, double seconds) {
    auto entry = std::make_shared<TimelineEntry>();
    entry->Life = owner.Life();
    entry->Duration = seconds > 0 ? seconds : 0;
    entry->Frame = Time::FrameNumber();
    return PerLaunch<Schedule>().Entries.emplace_back(std::move(entry));
}

const std::vector<std::shared_ptr<TimelineEntry>>& Entries() {
    return PerLaunch<Schedule>().Entries;
}

void Advance() {
    // A snapshot, so an entry that a callback adds waits for the next stage.
    std::vector<TimelineEntry*> moving;
    for (const auto& entry : Entries()) {
        if (!entry->Paused) {
            if (entry->Frame != Time::FrameNumber()) {
                entry->Elapsed += entry->Unscaled ? Time::UnscaledDelta() : Time::Delta();
            }
            moving.push_back(entry.get());
        }
    }

    // The due ones go first, the longest overdue leading. The others keep their creation order, so that of
    // two tweens of one value the newer shows.
    const auto notDue = std::stable_partition(moving.begin(), moving.end(),
                                              [](const TimelineEntry* entry) { return IsDue(*entry); });
    std::stable_sort(moving.begin(), notDue, [](const TimelineEntry* first, const TimelineEntry* second) {
        return SecondsLeft(*first) < SecondsLeft(*second);
    });
    for (TimelineEntry* entry : moving) {
        try {
            // An earlier step of this loop may have cancelled or paused this one.
            if (entry->IsLive() && !entry->Paused) {
                Step(*entry);
            }
        } catch (...) {
            // Ended, so that it does not throw again in the next frame. DropCancelled then cancels
            // its promise.
            entry->Ended = true;
            Log::Exception(std::current_exception());
        }
    }
    DropCancelled();
}

double SecondsUntilDue() {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& entry : Entries()) {
        if (!entry->IsLive()) {
            return 0;
        }
        const double scale = entry->Unscaled ? 1 : Time::Scale();
        if (entry->Paused || scale <= 0) {
            continue;
        }
        const bool moves = entry->Begin || entry->Apply;
        // A tween has work once its delay is over, a plain callback only at its end. At scale 0.5,
        // 3 game seconds are 6 unscaled ones.
        const double gameSeconds =
            moves ? entry->Delay - entry->Elapsed : SecondsLeft(*entry) - Time::ToleranceSeconds;
        soonest = std::min(soonest, std::max(gameSeconds, 0.0) / scale);
    }
    return soonest;
}

void DropCancelled() {
    std::vector<std::shared_ptr<TimelineEntry>> dropped;
    std::erase_if(PerLaunch<Schedule>().Entries, [&dropped](const auto& entry) {
        const bool live = entry->IsLive();
        if (!live) {
            dropped.push_back(entry);
        }
        return !live;
    });
    // Cancelled only after the list is whole again, so that whatever this sets off does not meet a
    // half-erased one.
    for (const auto& entry : dropped) {
        if (entry->Completion && !entry->Completion->GetTask().IsDone()) {
            entry->Completion->Cancel();
        }
    }
}

}  // namespace zezavedi::Timeline
