// A list of listeners, each of which stays for as long as its owner lives. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Owner.h"

namespace zezavedi {

using Action = std::function<void()>;

template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    void Add(const Owner& owner, Listener listener) {
        auto changed = LivingExcept({});
        changed->push_back({owner.Life(), std::move(listener)});
        _entries = std::move(changed);
    }

    /// Removes every listener of this owner.
    void Remove(const Owner& owner) { _entries = LivingExcept(owner.Life()); }
    void Clear() { _entries.reset(); }
    bool IsEmpty() const { return LivingExcept({})->empty(); }

    /// Calls the listeners in the order added. Changes made meanwhile count from the next call, and an
    /// exception reaches the caller.
    void Raise(Arguments... arguments) const {
        const auto entries = _entries;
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

    std::shared_ptr<const std::vector<Entry>> _entries;
};

}  // namespace zezavedi
