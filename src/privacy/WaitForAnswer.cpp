/*
 * Hands the condition and the token to Wait::Until, on behalf of the given owner.
 */
#include "privacy/WaitForAnswer.h"

#include "engine/async/Wait.h"

namespace zezavedi::privacy {

Task<> WaitForAnswer(const Owner& owner, std::function<bool()> isAnswered, CancellationToken token) {
    return Wait::Until(owner, std::move(isAnswered), std::move(token));
}

}  // namespace zezavedi::privacy
