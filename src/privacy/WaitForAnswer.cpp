#include "privacy/WaitForAnswer.h"

#include "engine/async/Wait.h"

namespace zezavedi::privacy {

Task<> WaitForAnswer(const Owner& /*owner*/, std::function<bool()> isAnswered, CancellationToken token) {
    constexpr double IntervalSeconds = 0.1;
    while (!isAnswered()) {
        const Task<> pause = Wait::UnscaledSeconds(IntervalSeconds, token);
        co_await pause;
    }
}

}  // namespace zezavedi::privacy
