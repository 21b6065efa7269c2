/*
 * Creates timeline entries and hands out weak handles to them. The functions in Tweens fill an
 * entry with a Begin, an Apply or just a completion callback, and the chained setters then write
 * its other fields. The timeline owns the entry, so a handle that outlives it does nothing.
 * Cancelling and pausing merely set flags, which the timeline's next stage acts on.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Timeline.h"

namespace zezavedi {
namespace {

// Does nothing once the entry is gone. Both parameters must yield the same Field, which is why
// Delayed, with its float, names double outright.
template <class Field>
void Set(const std::weak_ptr<TimelineEntry>& handle, Field TimelineEntry::*field, Field value) {
    if (const auto entry = handle.lock()) {
        *entry.*field = std::move(value);
    }
}

template <class Value>
Tween Animate(SceneObject& target, Value (Transform::*get)() const, void (Transform::*set)(Value), Value to,
              float seconds) {
    // The start value is captured when the outer function runs, which is after the delay. Curves
    // that overshoot pass t beyond 0 to 1: from 10 to 20, a t of 1.1 sets 21. At exactly 1 the
    // target itself is set, free of rounding.
    return Tweens::Drive(target, seconds, [&target, get, set, to] {
        return [&target, set, to, from = (target.*get)()](float t) {
            (target.*set)(t == 1 ? to : from + (to - from) * t);
        };
    });
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
    Set(_entry, &TimelineEntry::Curve, ease);
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    Set<double>(_entry, &TimelineEntry::Delay, seconds);
    return *this;
}

// Once forces a single pass, whatever count is given.
Tween Tween::Looped(LoopMode mode, int passes) const {
    Set(_entry, &TimelineEntry::Loop, mode);
    Set(_entry, &TimelineEntry::Passes, mode == LoopMode::Once ? 1 : passes);
    return *this;
}

Tween Tween::Unscaled() const {
    Set(_entry, &TimelineEntry::Unscaled, true);
    return *this;
}

Tween Tween::Then(Action onComplete) const {
    Set(_entry, &TimelineEntry::OnComplete, std::move(onComplete));
    return *this;
}

// The promise is made on the first request and shared by later ones. If the entry has already been
// removed, the task comes back cancelled, whichever way the tween ended.
Task<> Tween::Completion() const {
    const auto entry = _entry.lock();
    if (!entry) {
        const Promise<> over;
        over.Cancel();
        return over.GetTask();
    }
    if (!entry->Completion) {
        entry->Completion.emplace();
    }
    return entry->Completion->GetTask();
}

bool Tween::IsRunning() const {
    const auto entry = _entry.lock();
    return entry && entry->IsLive();
}

// Elapsed time stands still while paused, so ResumeAll lets the tween go on from where it stopped.
void Tween::Pause() const {
    Set(_entry, &TimelineEntry::Paused, true);
}

// The entry stays listed until DropCancelled runs, so this can be called from a callback while the
// timeline is looping.
void Tween::Cancel() const {
    Set(_entry, &TimelineEntry::Ended, true);
}

namespace Tweens {

Tween After(const Owner& owner, float seconds, Action callback) {
    return Tween(Timeline::Add(owner, seconds)).Then(std::move(callback));
}

Tween Drive(const Owner& owner, float seconds, std::function<std::function<void(float)>()> begin) {
    const auto entry = Timeline::Add(owner, seconds);
    entry->Begin = std::move(begin);
    return Tween(entry);
}

// Sets Apply directly, with no Begin, since the start is given and need not be read later.
Tween Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    const auto entry = Timeline::Add(owner, seconds);
    entry->Apply = [from, to, apply = std::move(apply)](float t) { apply(std::lerp(from, to, t)); };
    return Tween(entry);
}

Tween Move(SceneObject& target, Vec3 worldPosition, float seconds) {
    return Animate(target, &Transform::Position, &Transform::SetPosition, worldPosition, seconds);
}

Tween MoveLocal(SceneObject& target, Vec3 localPosition, float seconds) {
    return Animate(target, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition, seconds);
}

Tween MoveAnchored(SceneObject& target, Vec2 anchoredPosition, float seconds) {
    return Animate(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, anchoredPosition,
                   seconds);
}

Tween RotateLocal(SceneObject& target, float degrees, float seconds) {
    return Drive(target, seconds, [&target, degrees] {
        // The remainder lies within -180 to 180. From 350 to 10 degrees it is 20, so the turn runs
        // from -10, the same angle as 350, up to 10.
        const float turn = std::remainder(degrees - target.LocalRotation(), 360.0F);
        return [&target, degrees, turn](float t) { target.SetLocalRotation(degrees - turn * (1 - t)); };
    });
}

Tween Scale(SceneObject& target, Vec2 scale, float seconds) {
    return Animate<Vec2>(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Scale(SceneObject& target, float scale, float seconds) {
    return Scale(target, Vec2(scale), seconds);
}

Tween Resize(SceneObject& target, Vec2 sizeDelta, float seconds) {
    return Animate(target, &Transform::SizeDelta, &Transform::SetSizeDelta, sizeDelta, seconds);
}

// Takes shielded entries too.
void Cancel(const Owner& owner) {
    for (const auto& entry : Timeline::Entries()) {
        entry->Ended |= entry->Life == owner.Life();
    }
}

void Cancel(const SceneObject& target) {
    // The cast picks the overload for owners. Without it this function would call itself for ever.
    Cancel(static_cast<const Owner&>(target));
    for (const auto& component : target.Components()) {
        for (const auto& entry : Timeline::Entries()) {
            // Or-ing keeps entries ended that had ended before.
            entry->Ended |= !entry->Shielded && entry->Life == component->Life();
        }
    }
}

void CancelAll() {
    for (const auto& entry : Timeline::Entries()) {
        entry->Ended |= !entry->Shielded;
    }
}

void ResumeAll() {
    for (const auto& entry : Timeline::Entries()) {
        entry->Paused = false;
    }
}

}  // namespace Tweens

Tween Tweens::Shielded(Tween tween) {
    Set(tween._entry, &TimelineEntry::Shielded, true);
    return tween;
}

}  // namespace zezavedi
