// How a post-init step keeps the gate before gameplay closed until the player has answered.
#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace zezavedi::privacy {

/// Looks at once, and again after whatever could bring the answer: the player's input, the phone's reply.
/// There is no limit.
Task<> WaitForAnswer(const Owner& owner, std::function<bool()> isAnswered, CancellationToken token);

}  // namespace zezavedi::privacy
