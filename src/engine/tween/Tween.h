// Changes over time, and timed callbacks. Main thread only.
//
// They run for inactive objects too and end with their owner. Within one frame they complete in due-time
// order, ties in creation order; a duration of 0 completes in the next tween stage; a cancelled one never
// completes. A tween reads the value it starts from when it starts, after its delay.
#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/tween/Ease.h"

namespace zezavedi {

class SceneObject;
struct TimelineEntry;

enum class LoopMode { Once, Restart, PingPong };

class Tween;

namespace Tweens {

/// Keeps a tween out of `CancelAll`: for the engine's own widgets and for what the phone draws.
Tween Shielded(Tween tween);

}  // namespace Tweens

/// A handle for setting a tween up, right after it is made, and for controlling it later.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TimelineEntry> entry) : _entry(std::move(entry)) {}

    /// The default is `Ease::Linear`.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// `passes` counts each way of a ping-pong; 0 means for ever.
    Tween Looped(LoopMode mode, int passes = 0) const;
    Tween Unscaled() const;
    Tween Then(Action onComplete) const;

    /// Ends when the tween completes, and ends cancelled when it is cancelled.
    Task<> Completion() const;

    bool IsRunning() const;
    void Pause() const;
    void Cancel() const;

private:
    friend Tween Tweens::Shielded(Tween tween);

    std::weak_ptr<TimelineEntry> _entry;
};

namespace Tweens {

/// Calls back after a delay in game time.
Tween After(const Owner& owner, float seconds, Action callback);

/// The general form. `begin` runs when the tween starts and returns what to do with its eased progress.
Tween Drive(const Owner& owner, float seconds, std::function<std::function<void(float)>()> begin);

Tween Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> apply);

Tween Move(SceneObject& target, Vec3 worldPosition, float seconds);
Tween MoveLocal(SceneObject& target, Vec3 localPosition, float seconds);
Tween MoveAnchored(SceneObject& target, Vec2 anchoredPosition, float seconds);
/// Turns the shorter way round.
Tween RotateLocal(SceneObject& target, float degrees, float seconds);
Tween Scale(SceneObject& target, Vec2 scale, float seconds);
Tween Scale(SceneObject& target, float scale, float seconds);
Tween Resize(SceneObject& target, Vec2 sizeDelta, float seconds);

/// For any owner with `GetColor` and `SetColor`.
template <class Colored>
Tween Tint(Colored& target, Color color, float seconds) {
    return Drive(target, seconds, [&target, color] {
        return [&target, color, from = target.GetColor()](float t) { target.SetColor(Mix(from, color, t)); };
    });
}

/// For any owner with `Alpha` and `SetAlpha`.
template <class Fading>
Tween Fade(Fading& target, float alpha, float seconds) {
    return Drive(target, seconds, [&target, alpha] {
        return
            [&target, alpha, from = target.Alpha()](float t) { target.SetAlpha(glm::mix(from, alpha, t)); };
    });
}

/// Cancels the tweens and timed callbacks of an owner.
void Cancel(const Owner& owner);
/// Cancels those of the object, and the unshielded ones of its components.
void Cancel(const SceneObject& target);
/// Cancels every tween and timed callback but the shielded ones. Waiting tasks go on.
void CancelAll();
void ResumeAll();

}  // namespace Tweens

}  // namespace zezavedi
