// The main thread's dispatcher: the one way for another thread to reach the game.
#pragma once

#include <chrono>

#include "engine/base/Event.h"

namespace zezavedi::MainThread {

/// Whether the caller is on the thread that made the engine.
bool IsCurrent();

/// Queues work for the next "posted work" stage, from any thread. It never runs inside the call, and work
/// posted during that stage waits for the next frame.
void Post(Action work);

/// The same; the work is dropped if its owner has ended by then.
void Post(const Owner& owner, Action work);

/// The same, but a main thread that sleeps until something is due runs it only when it wakes.
void PostWhenAwake(const Owner& owner, Action work);

/// Makes the next frame due at once, as posted work does, from any thread.
void RequestFrame();

/// Whether the main thread sleeps until something is due, and since when it has not. Safe from any thread.
bool IsAsleep();
std::chrono::nanoseconds AwakeSince();

/// For the engine: makes the calling thread the main one, and runs what has been posted so far.
void Adopt();
void RunPostedWork();
bool HasPostedWork();

/// For the loop that runs the frames: `wakeUp` is called, on the posting thread, for the first work posted
/// while the main thread sleeps.
void SetWakeUp(Action wakeUp);
/// False, and the main thread must not sleep, when work is waiting already. Otherwise it is asleep until
/// `EndSleep` or the next post.
bool BeginSleep();
void EndSleep();

}  // namespace zezavedi::MainThread
