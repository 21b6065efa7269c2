// The queue of pop-ups that want to interrupt the player. At the end of a round at most one of them may.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/description/Declarations.h"
#include "engine/base/Owner.h"

namespace zezavedi {

/// Two actions are the same when they have the same owner and name. One ends with its owner.
class DistractionAction {
public:
    /// `tryShow` shows the pop-up if its own conditions hold, and answers whether it did.
    DistractionAction(const Owner& owner, std::string name, std::function<bool()> tryShow)
        : _life(owner.Life()), _name(std::move(name)), _tryShow(std::move(tryShow)) {}

    const std::string& Name() const { return _name; }
    bool HasEnded() const { return !_life.IsAlive(); }
    bool TryShow() const { return !HasEnded() && _tryShow && _tryShow(); }

    bool operator==(const DistractionAction& other) const {
        return _life == other._life && _name == other._name;
    }

private:
    Lifeline _life;
    std::string _name;
    std::function<bool()> _tryShow;
};

class IUserDistractions {
public:
    virtual ~IUserDistractions() = default;

    /// A higher priority runs first. One that is taken is raised until it is free, so the later request wins.
    virtual void EnqueueDistraction(DistractionAction action, int priority) = 0;
    /// Removes it however often it is queued.
    virtual void DequeueDistraction(const DistractionAction& action) = 0;
    /// Offers the turn to each request until one takes it. That one leaves the queue.
    virtual void DistractUser() = 0;
    /// One line for each request, the most important first.
    virtual std::string LogOfDistractions() const = 0;
};
ZZ_NAMED(IUserDistractions);

}  // namespace zezavedi
