// Asking work to stop. Tokens and sources are safe from any thread.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace zezavedi {

/// What awaiting a cancelled task throws. It is never logged as an unobserved failure.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled.") {}
};

/// A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const;
    void ThrowIfCancelled() const;

private:
    friend class CancellationSource;
    struct State;
    std::shared_ptr<State> _state;
};

/// Copies of a source share its state.
class CancellationSource {
public:
    CancellationSource();
    /// A source that also counts as cancelled when any of these tokens is.
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> tokens);

    void Cancel() const;
    bool IsCancelled() const { return _token.IsCancelled(); }
    const CancellationToken& Token() const { return _token; }

private:
    CancellationToken _token;
};

}  // namespace zezavedi
