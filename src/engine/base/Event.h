// A list of listeners, each of which stays for as long as its owner lives. Listeners may be added and removed
// from any thread; they are called on the thread that raises the event.
//
// Once `Remove` or `Clear` has returned, no listener that it removed is called any more, on any thread, so
// the caller may destroy what those listeners use. To keep that word, a raise in progress skips what has been
// removed since it began, and a removal waits for each raise on another thread that is calling, or may yet
// call, a listener that it removed. It looks again only when a raise of the event ends or another removal
// begins to wait, so as a rule it waits for the end of such a raise, with every listener that the raise
// calls after the removed one, and not only until the raise has gone past it.
//
// A removal never waits for a raise that cannot end before it returns: one on its own thread, or one whose
// thread waits, in a removal from this event, for a raise on the thread of this one, itself or through
// others that do. So a listener may remove itself or others, raise again and destroy the event while it is
// being called, on one thread or on several at once. The price is in that last case. When removals on
// several threads would wait for each other in a cycle, the last of them to come waits for none of the
// others, and may return while the listeners that made them are still inside their removals: once it has
// removed, a listener must not free what a listener on another thread of such a cycle may still be using.
// A removal that need wait no more goes on before the raises that other threads begin meanwhile.
//
// A removal must not wait for something that waits for it by means that the event cannot see. Do not remove,
// nor destroy anything whose destruction removes, while holding a lock that a listener of the event may take
// on another thread, nor on a thread that a listener of the event on another thread may wait for by other
// means than a removal from this event: the removal may wait for the end of that listener's raise, even once
// the raise has gone past what was removed, and the raise waits for the removal. Nor may removals from more
// than one event wait for each other in a ring, on however many threads: each waits for a raise of its own
// event on the next thread of the ring, whose listener is in a removal from another event, no event sees the
// whole ring, and every thread of it waits for ever.
//
// An owner that ends without being removed is skipped from then on, but a raise on another thread that
// is already calling its listener is not waited for: remove first what another thread may raise.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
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
    Event(const Event& other) : _entries(CopyOf(other.Snapshot())) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            const List entries = CopyOf(other.Snapshot());
            ChangeAndAwait([&] { return entries; }, nullptr);
        }
        return *this;
    }
    /// Waits, as `Clear` does, for the raises on other threads. A listener may destroy the event that is
    /// calling it: the raise goes on, and calls nothing more.
    ~Event() {
        ChangeAndAwait([] { return nullptr; }, nullptr);
        // What is left of the raises in progress, and the removals that wait for them, still need the lock.
        const std::scoped_lock lock(_shared->Mutex);
        for (Raising* raising = _shared->Raisings; raising; raising = raising->Next) {
            raising->Keeps = _shared;
        }
    }

    void Add(const Owner& owner, Listener listener) {
        Change([&] {
            auto changed = LivingExcept({});
            changed->push_back(std::make_shared<Entry>(owner.Life(), std::move(listener)));
            return changed;
        });
    }

    /// Removes every listener of this owner.
    void Remove(const Owner& owner) {
        const Lifeline& removed = owner.Life();
        ChangeAndAwait([&] { return LivingExcept(removed); }, &removed);
    }
    void Clear() {
        ChangeAndAwait([] { return nullptr; }, nullptr);
    }
    bool IsEmpty() const {
        const std::scoped_lock lock(_shared->Mutex);
        return LivingExcept({})->empty();
    }

    /// Calls the listeners in the order added. A listener added meanwhile counts from the next call, one
    /// removed meanwhile is not called, and an exception reaches the caller.
    void Raise(Arguments... arguments) const {
        Raising raising(*this);
        if (!raising.Entries) {
            return;
        }
        const auto& entries = *raising.Entries;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            raising.At.store(index, std::memory_order_release);
            // A removal on another thread that this misses waits for the raise to go past it.
            if (const Entry& entry = *entries[index];
                !entry.IsRemoved.load(std::memory_order_relaxed) && entry.Life.IsAlive()) {
                entry.Call(arguments...);
            }
        }
    }

private:
    /// Shared by the lists in which it is, and by the raises that call them.
    struct Entry {
        Entry(Lifeline life, Listener call) : Life(std::move(life)), Call(std::move(call)) {}

        const Lifeline Life;
        const Listener Call;
        /// Set under the lock, by the removal that takes it out of the event's list.
        std::atomic<bool> IsRemoved = false;
    };
    using List = std::shared_ptr<const std::vector<std::shared_ptr<Entry>>>;

    struct Shared;

    /// A raise in progress, which a removal on another thread may have to wait for. It takes its copy of
    /// the list under the lock and calls it after, so a change never waits on the lock for listeners.
    struct Raising {
        explicit Raising(const Event& event) : Of(event._shared.get()), Thread(std::this_thread::get_id()) {
            std::unique_lock lock(Of->Mutex);
            // A removal that may go has the lock first: raises that other threads begin in a loop would
            // otherwise take it before the removal, for as long as they go on.
            if (Of->Going > 0) {
                Of->HasGone.wait(lock, [this] { return Of->Going == 0; });
            }
            Entries = event._entries;
            if (Entries) {
                Number = ++Of->Raises;
                Next = std::exchange(Of->Raisings, this);
                if (Next) {
                    Next->Previous = this;
                }
            }
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        // The list, and the state that an ended event left to this raise, are let go of after the lock.
        ~Raising() {
            if (!Entries) {
                return;
            }
            std::shared_ptr<Shared> kept;
            const std::scoped_lock lock(Of->Mutex);
            (Previous ? Previous->Next : Of->Raisings) = Next;
            if (Next) {
                Next->Previous = Previous;
            }
            if (Of->Awaitings) {
                Of->LetGo();
            }
            kept = std::move(Keeps);
        }

        Shared* const Of;
        const std::thread::id Thread;
        List Entries;
        /// Tells this raise apart from a later one at the same address.
        std::uint64_t Number = 0;
        /// The index of the entry being called. Exact under the lock while this thread waits in a removal; a
        /// removal that reads it past an entry has seen the end of that entry's call.
        std::atomic<std::size_t> At = 0;
        Raising* Next = nullptr;
        Raising* Previous = nullptr;
        /// Set once the event has ended, which this raise then outlives.
        std::shared_ptr<Shared> Keeps;
    };

    /// A removal that waits for raises on other threads.
    struct Awaiting {
        const std::thread::id Thread = std::this_thread::get_id();
        /// The owner whose listeners it removed, or none for all of them.
        const Lifeline* Removed = nullptr;
        /// Raises that it no longer waits for, since they wait for it.
        std::vector<std::uint64_t> Excused;
        /// Set under the lock by the thread that found it need wait no more, so that it goes on without
        /// having to find that again once it has the lock back.
        bool MayGo = false;
        Awaiting* Next = nullptr;
    };

    /// What the raises and removals of an event share, which may outlive it.
    struct Shared {
        /// Under the lock: lets go each waiting removal that need wait no more, and holds back the raises
        /// that begin until it has the lock back.
        void LetGo() {
            bool any = false;
            for (Awaiting* awaiting = Awaitings; awaiting; awaiting = awaiting->Next) {
                if (!awaiting->MayGo && !MustWait(*awaiting)) {
                    awaiting->MayGo = true;
                    ++Going;
                    any = true;
                }
            }
            if (any) {
                Changed.notify_all();
            }
        }

        /// Under the lock: whether the removal must go on waiting. A raise whose thread waits for this
        /// removal's is excused for good, since it cannot end first; the removal that saw it wait came
        /// later, so of any that would wait for each other in a cycle, the last to come goes on.
        bool MustWait(Awaiting& awaiting) {
            bool must = false;
            for (const Raising* raising = Raisings; raising; raising = raising->Next) {
                if (!MayCall(*raising, awaiting)) {
                    continue;
                }
                if (WaitsFor(raising->Thread, awaiting.Thread)) {
                    awaiting.Excused.push_back(raising->Number);
                } else {
                    must = true;
                }
            }
            return must;
        }

        /// Under the lock: whether the raise may still call a listener that the removal took out. One whose
        /// thread waits in a removal is calling its current listener, and will see what was removed when
        /// it goes on; any other may not have seen it yet.
        bool MayCall(const Raising& raising, const Awaiting& awaiting) const {
            if (raising.Thread == awaiting.Thread ||
                std::ranges::find(awaiting.Excused, raising.Number) != awaiting.Excused.end()) {
                return false;
            }
            const auto& entries = *raising.Entries;
            const std::size_t at = raising.At.load(std::memory_order_acquire);
            const std::size_t end =
                IsAwaiting(raising.Thread) ? std::min(at + 1, entries.size()) : entries.size();
            for (std::size_t index = at; index < end; ++index) {
                const Entry& entry = *entries[index];
                if (entry.IsRemoved.load(std::memory_order_relaxed) &&
                    (!awaiting.Removed || entry.Life == *awaiting.Removed)) {
                    return true;
                }
            }
            return false;
        }

        /// Under the lock: whether a thread waits in a removal, itself or through the threads that it
        /// waits for, for a raise on `target`.
        bool WaitsFor(std::thread::id thread, std::thread::id target) const {
            std::vector<std::thread::id> reached{thread};
            for (std::size_t next = 0; next < reached.size(); ++next) {
                const Awaiting* awaiting = Awaitings;
                while (awaiting && awaiting->Thread != reached[next]) {
                    awaiting = awaiting->Next;
                }
                if (!awaiting || awaiting->MayGo) {
                    continue;
                }
                for (const Raising* raising = Raisings; raising; raising = raising->Next) {
                    if (!MayCall(*raising, *awaiting)) {
                        continue;
                    }
                    if (raising->Thread == target) {
                        return true;
                    }
                    if (std::ranges::find(reached, raising->Thread) == reached.end()) {
                        reached.push_back(raising->Thread);
                    }
                }
            }
            return false;
        }

        bool IsAwaiting(std::thread::id thread) const {
            for (const Awaiting* awaiting = Awaitings; awaiting; awaiting = awaiting->Next) {
                if (awaiting->Thread == thread) {
                    return true;
                }
            }
            return false;
        }

        std::mutex Mutex;
        /// A waiting removal may go.
        std::condition_variable Changed;
        /// No removal that may go is still to take the lock back.
        std::condition_variable HasGone;
        Raising* Raisings = nullptr;
        Awaiting* Awaitings = nullptr;
        std::uint64_t Raises = 0;
        /// Removals that may go and have not yet taken the lock back.
        std::size_t Going = 0;
    };

    List Snapshot() const {
        const std::scoped_lock lock(_shared->Mutex);
        return _entries;
    }

    static List CopyOf(const List& entries) {
        if (!entries) {
            return nullptr;
        }
        auto copy = std::make_shared<std::vector<std::shared_ptr<Entry>>>();
        copy->reserve(entries->size());
        for (const auto& entry : *entries) {
            copy->push_back(std::make_shared<Entry>(entry->Life, entry->Call));
        }
        return copy;
    }

    /// Puts the list that `make` returns, under the lock, in place of the current one.
    template <class Make>
    void Change(const Make& make) {
        // The old list is let go of after the lock: the last owner of a listener may itself add to or
        // remove from this event.
        List replaced;
        const std::scoped_lock lock(_shared->Mutex);
        replaced = std::exchange(_entries, make());
    }

    /// Changes the list as `Change` does, and marks the entries of the owner whose life is `removed`, or
    /// all of them, as removed. Then waits until no other thread may still call one of those.
    template <class Make>
    void ChangeAndAwait(const Make& make, const Lifeline* removed) {
        // A listener may destroy the event meanwhile.
        const std::shared_ptr<Shared> shared = _shared;
        List replaced;
        std::unique_lock lock(shared->Mutex);
        List changed = make();
        if (_entries) {
            for (const auto& entry : *_entries) {
                if (!removed || entry->Life == *removed) {
                    entry->IsRemoved.store(true, std::memory_order_relaxed);
                }
            }
        }
        replaced = std::exchange(_entries, std::move(changed));

        Awaiting awaiting{.Removed = removed, .Next = shared->Awaitings};
        shared->Awaitings = &awaiting;
        // Of removals that would wait for each other, the last to come sees the cycle, and goes on.
        if (shared->MustWait(awaiting)) {
            // One that waits for a raise on this thread may now have to wait only for its current call.
            shared->LetGo();
            shared->Changed.wait(lock, [&] { return awaiting.MayGo; });
            if (--shared->Going == 0) {
                shared->HasGone.notify_all();
            }
        }
        Awaiting** link = &shared->Awaitings;
        while (*link != &awaiting) {
            link = &(*link)->Next;
        }
        *link = awaiting.Next;
    }

    /// Under the lock.
    std::shared_ptr<std::vector<std::shared_ptr<Entry>>> LivingExcept(const Lifeline& excluded) const {
        auto living = std::make_shared<std::vector<std::shared_ptr<Entry>>>();
        if (_entries) {
            for (const auto& entry : *_entries) {
                if (entry->Life.IsAlive() && entry->Life != excluded) {
                    living->push_back(entry);
                }
            }
        }
        return living;
    }

    const std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    List _entries;
};

}  // namespace zezavedi
