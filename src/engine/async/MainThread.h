// The main thread's dispatcher: the one way for another thread to reach the game.
#pragma once

#include "engine/base/Event.h"

namespace zezavedi::MainThread {

/// Whether the caller is on the thread that made the engine.
bool IsCurrent();

/// Queues work for the next "posted work" stage, from any thread. It never runs inside the call, and work
/// posted during that stage waits for the next frame.
void Post(Action work);

/// The same; the work is dropped if its owner has ended by then.
void Post(const Owner& owner, Action work);

/// For the engine: makes the calling thread the main one, and runs what has been posted so far.
void Adopt();
void RunPostedWork();

}  // namespace zezavedi::MainThread
