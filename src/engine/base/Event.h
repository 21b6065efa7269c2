// A list of listeners, each of which stays for as long as its owner lives. Listeners may be added and removed
// from any thread; they are called on the thread that raises the event.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Owner.h"

namespace zezavedi {

using Action = std::function<void()>;

template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    Event() = default;
    /// A copy has the listeners that the other has at this moment, and changes apart from it.
    Event(const Event& other) : _entries(other.Snapshot()) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            const List entries = other.Snapshot();
            Change([&] { return entries; });
        }
        return *this;
    }

    void Add(const Owner& owner, Listener listener) {
        Change([&] {
            auto changed = LivingExcept({});
            changed->push_back({owner.Life(), std::move(listener)});
            return changed;
        });
    }

    /// Removes every listener of this owner.
    void Remove(const Owner& owner) {
        Change([&] { return LivingExcept(owner.Life()); });
    }
    void Clear() {
        Change([] { return nullptr; });
    }
    bool IsEmpty() const {
        const std::scoped_lock lock(_mutex);
        return LivingExcept({})->empty();
    }

    /// Calls the listeners in the order added. Changes made meanwhile count from the next call, and an
    /// exception reaches the caller.
    void Raise(Arguments... arguments) const {
        const List entries = Snapshot();
        if (!entries) {
            return;
        }
        for (const Entry& entry : *entries) {
            if (entry.Life.IsAlive()) {
                entry.Call(arguments...);
            }
        }
    }

private:
    struct Entry {
        Lifeline Life;
        Listener Call;
    };
    using List = std::shared_ptr<const std::vector<Entry>>;

    /// A raise copies the list under the lock and calls it after, so a change never waits for listeners.
    List Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

    /// Puts the list that `make` returns, under the lock, in place of the current one.
    template <class Make>
    void Change(const Make& make) {
        // The old list is let go of after the lock: the last owner of a listener may itself add to or
        // remove from this event.
        List replaced;
        const std::scoped_lock lock(_mutex);
        replaced = std::exchange(_entries, make());
    }

    /// Under the lock.
    std::shared_ptr<std::vector<Entry>> LivingExcept(const Lifeline& excluded) const {
        auto living = std::make_shared<std::vector<Entry>>();
        if (_entries) {
            for (const Entry& entry : *_entries) {
                if (entry.Life.IsAlive() && entry.Life != excluded) {
                    living->push_back(entry);
                }
            }
        }
        return living;
    }

    mutable std::mutex _mutex;
    List _entries;
};

}  // namespace zezavedi
