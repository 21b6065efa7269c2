// Owns the scene's objects and calls their components at the right moments. Internal to the engine.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace zezavedi {

class SceneRuntime {
public:
    static SceneRuntime& Instance();

    std::vector<SceneObject*>& Roots() { return _roots; }
    SceneObject& NewRoot(std::string name);

    void BuildWhole(const std::function<void()>& build);
    /// Wakes a new component, now or when what is being built is whole.
    void Admit(Component& component);
    void RequestStart(Component& component) { _unstarted.emplace_back(component); }

    /// Whether components wait to start, or objects to be destroyed at the frame's end.
    bool AwaitsFrame() const { return !_unstarted.empty() || !_doomed.empty(); }
    void StartComponents();
    void UpdateComponents();
    void LateUpdateComponents();

    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void SendQuit();

    /// Disables all of these trees and then destroys them.
    void Destroy(const std::vector<SceneObject*>& tops);
    void DestroyAtFrameEnd(SceneObject& object) { _doomed.emplace_back(object); }
    void DestroyUnkeptRoots();
    void Retire(std::unique_ptr<Component> component) { _deadComponents.push_back(std::move(component)); }
    /// Destroys what was put off until the frame's end, and frees the memory of all that is destroyed.
    void FinishDestruction();
    /// Frees every object without a callback, when the engine ends.
    void FreeEverything();

    /// The components of these trees, parents first: a list that callbacks cannot disturb.
    static std::vector<Ref<Component>> ComponentsOf(const std::vector<SceneObject*>& tops);

private:
    void Broadcast(const std::function<void(Component&)>& send);
    void Bury(SceneObject& top);
    static void Tick(std::vector<Ref<Component>>& components, void (Component::*callback)(),
                     bool Component::*wanted);

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;

    int _buildDepth = 0;
    std::vector<Ref<Component>> _unwoken;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;

    std::vector<Ref<SceneObject>> _doomed;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
};

}  // namespace zezavedi
