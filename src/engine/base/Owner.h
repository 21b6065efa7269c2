// Something with a lifetime. References, subscriptions, tweens, timers and tasks name an owner and end
// with it, so nobody cancels or unsubscribes by hand.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace zezavedi {

/// Tells whether an owner is still alive. It may outlast the owner and be read from any thread.
class Lifeline {
public:
    Lifeline() = default;

    bool IsAlive() const { return _alive && _alive->load(std::memory_order_relaxed); }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Owner;
    std::shared_ptr<std::atomic<bool>> _alive;
};

/// Derive from it, or hold one as a member to end a group of things together.
class Owner {
public:
    Owner() { Begin(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndLife(); }

    bool IsAlive() const { return _lifeline.IsAlive(); }
    const Lifeline& Life() const { return _lifeline; }

    /// Ends everything owned so far and starts afresh.
    void Renew() {
        EndLife();
        Begin();
    }

protected:
    void EndLife() { _lifeline._alive->store(false, std::memory_order_relaxed); }

private:
    void Begin() { _lifeline._alive = std::make_shared<std::atomic<bool>>(true); }

    Lifeline _lifeline;
};

/// The owner of whatever lasts until the program ends.
const Owner& LaunchOwner();

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const Owner& owner, Callback callback) {
    return [life = owner.Life(), callback = std::move(callback)](auto&&... arguments) {
        if (life.IsAlive()) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

}  // namespace zezavedi
