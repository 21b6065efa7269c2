// A list of listeners, each of which stays for as long as its owner lives. Listeners may be added and removed
// from any thread; they are called on the thread that raises the event.
//
// Once `Remove` or `Clear` has returned, no listener that it removed is called any more, on any thread, so
// the caller may destroy what those listeners use. To keep that word, a removal waits for each raise in
// progress on another thread that may still call a removed listener. It never waits for a raise on its own
// thread: a listener may remove itself or others, and raise again, while it is being called.
//
// Hence a removal must not wait for something that waits for it. Do not remove, nor destroy anything whose
// destruction removes, while holding a lock that a listener of the event may take on another thread, nor
// from a listener that another thread's listener of the same event waits for.
//
// An owner that ends without being removed is skipped from then on, but a raise on another thread that
// is already calling its listener is not waited for: remove first what another thread may raise.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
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
            ChangeAndAwait([&] { return entries; }, [](const Entry&) { return true; });
        }
        return *this;
    }
    /// Waits, as `Clear` does, for the raises on other threads. A listener may destroy the event that is
    /// calling it.
    ~Event() {
        std::unique_lock lock(_mutex);
        ++_waitingChanges;
        _raiseEnded.wait(lock, [this] {
            for (Raising* raising = _raising; raising; raising = raising->Next) {
                if (raising->Thread != std::this_thread::get_id()) {
                    return false;
                }
                raising->Of = nullptr;
            }
            return true;
        });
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
        const Lifeline& removed = owner.Life();
        ChangeAndAwait([&] { return LivingExcept(removed); },
                       [&](const Entry& entry) { return entry.Life == removed; });
    }
    void Clear() {
        ChangeAndAwait([] { return nullptr; }, [](const Entry&) { return true; });
    }
    bool IsEmpty() const {
        const std::scoped_lock lock(_mutex);
        return LivingExcept({})->empty();
    }

    /// Calls the listeners in the order added. Changes made meanwhile count from the next call, and an
    /// exception reaches the caller.
    void Raise(Arguments... arguments) const {
        Raising raising(*this);
        if (!raising.Entries) {
            return;
        }
        for (const Entry& entry : *raising.Entries) {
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

    /// A raise in progress, which a removal on another thread may have to wait for. It takes its copy of
    /// the list under the lock and calls it after, so a change never waits on the lock for listeners.
    struct Raising {
        explicit Raising(const Event& event) : Of(&event), Thread(std::this_thread::get_id()) {
            const std::scoped_lock lock(event._mutex);
            Entries = event._entries;
            if (Entries) {
                Next = std::exchange(event._raising, this);
                if (Next) {
                    Next->Previous = this;
                }
            }
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        // The list is let go of after the lock, as in a change.
        ~Raising() {
            if (!Entries || !Of) {
                return;
            }
            const std::scoped_lock lock(Of->_mutex);
            (Previous ? Previous->Next : Of->_raising) = Next;
            if (Next) {
                Next->Previous = Previous;
            }
            // Under the lock, so that the event outlives the call: a woken removal returns only after it.
            if (Of->_waitingChanges > 0) {
                Of->_raiseEnded.notify_all();
            }
        }

        const Event* Of;
        const std::thread::id Thread;
        List Entries;
        Raising* Next = nullptr;
        Raising* Previous = nullptr;
    };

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

    /// Changes the list as `Change` does, then waits until no other thread may still call an entry of the
    /// old list for which `removes` is true.
    template <class Make, class Removes>
    void ChangeAndAwait(const Make& make, const Removes& removes) {
        List replaced;
        std::unique_lock lock(_mutex);
        replaced = std::exchange(_entries, make());
        ++_waitingChanges;
        _raiseEnded.wait(lock, [&] { return !MayStillCall(removes); });
        --_waitingChanges;
    }

    /// Under the lock.
    template <class Removes>
    bool MayStillCall(const Removes& removes) const {
        for (const Raising* raising = _raising; raising; raising = raising->Next) {
            if (raising->Thread != std::this_thread::get_id() &&
                std::ranges::any_of(*raising->Entries, removes)) {
                return true;
            }
        }
        return false;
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
    mutable std::condition_variable _raiseEnded;
    mutable Raising* _raising = nullptr;
    mutable int _waitingChanges = 0;
    List _entries;
};

}  // namespace zezavedi
