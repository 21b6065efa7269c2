// Events by name, through which the client announces what happens and is handed events. Main thread only.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::analytics::corvanta {

class EventDispatcher {
public:
    using Arguments = std::vector<std::any>;

    static EventDispatcher& GlobalInstance() { return PerLaunch<EventDispatcher>(); }

    void Subscribe(std::string_view name, const Owner& owner, Event<const Arguments&>::Listener subscriber) {
        Named(name).Add(owner, std::move(subscriber));
    }
    void Unsubscribe(std::string_view name, const Owner& owner) { Named(name).Remove(owner); }

    void Publish(std::string_view name, const Arguments& arguments) { Named(name).Raise(arguments); }

private:
    Event<const Arguments&>& Named(std::string_view name) { return _events[std::string(name)]; }

    std::map<std::string, Event<const Arguments&>> _events;
};

/// Null when there is no such argument, or it is no `T`.
template <class T>
const T* ArgumentAs(const EventDispatcher::Arguments& arguments, std::size_t index = 0) {
    return index < arguments.size() ? std::any_cast<T>(&arguments[index]) : nullptr;
}

}  // namespace zezavedi::analytics::corvanta
