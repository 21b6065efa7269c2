// An event that the plug-in's threads raise while the main thread adds and removes listeners.
#pragma once

#include <memory>

#include "core/runtime/ThreadManager.h"
#include "engine/base/Event.h"

namespace zezavedi::ads {

/// Copies are the same event, so a callback that the plug-in keeps may hold one and outlive its source.
template <class... Arguments>
class PluginEvent {
public:
    void Add(const Owner& owner, typename Event<Arguments...>::Listener listener) {
        _listeners->Add(owner, std::move(listener));
    }

    void Remove(const Owner& owner) { _listeners->Remove(owner); }

    /// Calls the listeners on this thread.
    void Raise(Arguments... arguments) const { _listeners->Raise(arguments...); }

    /// Has the main thread call those who listen at this moment.
    void Post(Arguments... arguments) const {
        if (const Event<Arguments...> listeners = *_listeners; !listeners.IsEmpty()) {
            ThreadManager::Instance().RunOnMainThread([=] { listeners.Raise(arguments...); });
        }
    }

    /// For as long as the owner lives, posts `target` whenever this event is raised.
    void RelayToMainThread(const Owner& owner, const PluginEvent& target) {
        Add(owner, [target](Arguments... arguments) { target.Post(arguments...); });
    }

private:
    std::shared_ptr<Event<Arguments...>> _listeners = std::make_shared<Event<Arguments...>>();
};

}  // namespace zezavedi::ads
