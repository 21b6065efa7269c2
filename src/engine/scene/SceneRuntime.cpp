/*
 * Owns the objects and drives their components through a frame. A new component passes from Admit,
 * perhaps by way of _unwoken, to Refresh, waits in _unstarted, and joins the two update lists when
 * it starts. The lists hold Refs, which read as empty once their target has ended, so they need no
 * cleaning when something is destroyed. Destruction ends lives at once but moves the memory to the
 * dead lists, which FinishDestruction frees.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Screen.h"

namespace zezavedi {

SceneRuntime& SceneRuntime::Instance() {
    return PerLaunch<SceneRuntime>();
}

SceneObject& SceneRuntime::NewRoot(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject& root = *object;
    _objects.emplace(&root, std::move(object));
    _roots.push_back(&root);
    return root;
}

void SceneRuntime::BuildWhole(const std::function<void()>& build) {
    std::exception_ptr failure;
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        // Held back so that the depth is lowered and the components already added still wake
        // before the caller sees the exception.
        failure = std::current_exception();
    }

    if (--_buildDepth == 0) {
        // All are released before the first wakes, so that one which activates another finds it awake.
        auto built = std::exchange(_unwoken, {});
        // The next loop dereferences without a check, so Refs to components destroyed during the
        // build go first.
        std::erase(built, Ref<Component>());
        for (const auto& component : built) {
            component->_deferred = false;
        }
        for (const auto& component : built) {
            if (component) {
                component->Refresh();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void SceneRuntime::Admit(Component& component) {
    if (_buildDepth > 0) {
        // Keeps Refresh from waking it should the build enable it or activate its object.
        component._deferred = true;
        _unwoken.emplace_back(component);
    } else {
        component.Refresh();
    }
}

void SceneRuntime::StartComponents() {
    // OnStart may enable or add components, which join the emptied list and start in the next
    // round.
    while (!_unstarted.empty()) {
        for (const auto& candidate : std::exchange(_unstarted, {})) {
            Component* component = candidate.Get();
            // One disabled again before its start is dropped with _started still false, so
            // enabling it makes a new request; a second request for a started one does nothing.
            if (component && component->_running && !std::exchange(component->_started, true)) {
                _updating.push_back(candidate);
                _lateUpdating.push_back(candidate);
                Guarded([component] { component->OnStart(); });
            }
        }
    }
}

void SceneRuntime::UpdateComponents() {
    Tick(_updating, &Component::Update, &Component::_updates);
}

void SceneRuntime::LateUpdateComponents() {
    Tick(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates);
}

void SceneRuntime::Tick(std::vector<Ref<Component>>& components, void (Component::*callback)(),
                        bool Component::*wanted) {
    // A component that does not override the callback clears its flag in the base version on its
    // first tick and is dropped here on the next.
    std::erase_if(components,
                  [wanted](const Ref<Component>& component) { return !component || !(*component.*wanted); });
    for (const auto& candidate : components) {
        if (Component* component = candidate.Get(); component && component->_running) {
            Guarded([=] { (component->*callback)(); });
        }
    }
}

void SceneRuntime::SendFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void SceneRuntime::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void SceneRuntime::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void SceneRuntime::Broadcast(const std::function<void(Component&)>& send) {
    for (const auto& component : ComponentsOf(_roots)) {
        if (component && component->_running) {
            Guarded([&] { send(*component); });
        }
    }
}

std::vector<Ref<Component>> SceneRuntime::ComponentsOf(const std::vector<SceneObject*>& tops) {
    std::vector<Ref<Component>> components;
    for (SceneObject* top : tops) {
        for (const SceneObject* object : top->Subtree()) {
            for (const auto& component : object->_components) {
                components.emplace_back(*component);
            }
        }
    }
    return components;
}

void SceneRuntime::Destroy(const std::vector<SceneObject*>& tops) {
    // Collected in a separate list because tops may be some object's _children, from which Bury
    // erases. The _ending flag stops a callback from destroying the same object again.
    std::vector<SceneObject*> ending;
    for (SceneObject* top : tops) {
        if (top->IsAlive() && !std::exchange(top->_ending, true)) {
            ending.push_back(top);
        }
    }

    const auto components = ComponentsOf(ending);
    for (const auto& component : components) {
        if (component) {
            component->_ending = true;
            component->Refresh();
        }
    }
    for (const auto& component : components) {
        if (component) {
            component->Shutdown();
        }
    }
    for (SceneObject* top : ending) {
        // An earlier Bury has already ended it if it lay under another of the tops.
        if (top->IsAlive()) {
            Bury(*top);
        }
    }
}

void SceneRuntime::Bury(SceneObject& top) {
    if (top._activeInHierarchy) {
        Screen::Invalidate();
    }
    // Both this and Siblings need _parent, so the link is cut after them.
    top.MarkLayoutDirty();
    std::erase(top.Siblings(), &top);
    top._parent = nullptr;

    for (SceneObject* object : top.Subtree()) {
        object->_activeInHierarchy = false;
        object->EndLife();
        for (const auto& component : object->_components) {
            component->_running = false;
            component->EndLife();
        }
        _deadObjects.push_back(std::move(_objects.extract(object).mapped()));
    }
}

void SceneRuntime::DestroyUnkeptRoots() {
    std::vector<SceneObject*> unkept = _roots;
    std::erase_if(unkept, [](const SceneObject* root) { return root->_persistent; });
    Destroy(unkept);
}

void SceneRuntime::FinishDestruction() {
    // Destroying one object may doom others, so this repeats until none are left.
    while (!_doomed.empty()) {
        for (const auto& object : std::exchange(_doomed, {})) {
            if (object) {
                object->Destroy();
            }
        }
    }
    // Moved out first: a destructor may destroy something else.
    const auto components = std::exchange(_deadComponents, {});
    const auto objects = std::exchange(_deadObjects, {});
}

void SceneRuntime::FreeEverything() {
    _doomed.clear();
    while (!_roots.empty()) {
        // Bury erases the object from _roots, so the loop comes to an end.
        Bury(*_roots.back());
    }
    FinishDestruction();
}

}  // namespace zezavedi
