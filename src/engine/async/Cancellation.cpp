/*
 * Keeps a shared flag that work polls to learn whether it should stop; setting it calls nobody
 * back.
 */
#include "engine/async/Cancellation.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace zezavedi {

struct CancellationToken::State {
    std::atomic<bool> Cancelled = false;
    std::vector<CancellationToken> Linked;
};

// A token without state answers false. Links are followed recursively and one way: cancelling a
// linked source leaves the tokens it was made from untouched.
bool CancellationToken::IsCancelled() const {
    return _state &&
           (_state->Cancelled || std::ranges::any_of(_state->Linked, &CancellationToken::IsCancelled));
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) {
        throw OperationCancelled();
    }
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::LinkedTo(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    source._token._state->Linked = tokens;
    return source;
}

void CancellationSource::Cancel() const {
    _token._state->Cancelled = true;
}

}  // namespace zezavedi
