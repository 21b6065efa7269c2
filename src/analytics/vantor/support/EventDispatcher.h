// Events by name, through which the client announces what the service sends. Main thread only.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::analytics::corvanta {

class EventDispatcher {
public:
    static EventDispatcher& GlobalInstance() { return PerLaunch<EventDispatcher>(); }

    /// The subscriber hears only the publications of that name whose argument is a `T`.
    template <class T>
    void Subscribe(std::string_view name, const Owner& owner, std::function<void(const T&)> subscriber) {
        Named(name).Add(owner, [subscriber = std::move(subscriber)](const std::any& argument) {
            if (const T* value = std::any_cast<T>(&argument)) {
                subscriber(*value);
            }
        });
    }

    void Publish(std::string_view name, const std::any& argument) { Named(name).Raise(argument); }

private:
    Event<const std::any&>& Named(std::string_view name) { return _events[std::string(name)]; }

    std::map<std::string, Event<const std::any&>> _events;
};

}  // namespace zezavedi::analytics::corvanta
