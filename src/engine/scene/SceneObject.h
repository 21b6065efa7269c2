// A named node of the scene tree, with a transform and components. The scene owns it; hold a `Ref`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace zezavedi {

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPlacement, LocalPlacement };

class SceneObject final : public Owner, public Transform {
public:
    /// Makes an active object in the current scene: the parent's last child, or a root.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name) { return Create(std::move(name), this); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// The components' creation, enable and disable callbacks run inside the call.
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    /// Clamped to the siblings there are. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void BringToFront();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// A child by name, or a descendant by a path such as "Panel/Title", active or not.
    SceneObject* FindChild(std::string_view path) const;

    /// Visits this object and then its descendants, depth first, and returns the first that matches.
    SceneObject* FindFirst(const std::function<bool(SceneObject&)>& matches,
                           Search search = Search::ActiveOnly);

    /// On an active object the component's creation and enable callbacks run inside the call, unless a scene
    /// or template is being built: then they wait until it is whole.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// On this object or, depth first, its descendants.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) {
        SceneObject* holder =
            FindFirst([](SceneObject& object) { return object.Get<T>() != nullptr; }, search);
        return holder ? holder->Get<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        FindFirst(
            [&found](SceneObject& object) {
                for (const auto& component : object._components) {
                    if (auto* match = dynamic_cast<T*>(component.get())) {
                        found.push_back(match);
                    }
                }
                return false;
            },
            search);
        return found;
    }

    /// Disables and destroys the object and its descendants now. References to them read as empty after the
    /// call; the memory lasts until the frame's end, so a component may destroy itself.
    void Destroy();
    /// The same, but everything stays as it is until the frame's end.
    void DestroyAtFrameEnd();
    void DestroyChildren();

    /// Lets a root object survive scene loads.
    void KeepAcrossScenes() { _persistent = true; }

    /// Grows whenever the size, the activity or the children of this object or a descendant change, or one
    /// of them calls `MarkLayoutDirty`. A layout does its work again only when it has grown.
    std::uint64_t LayoutRevision() const { return _layoutRevision; }
    void MarkLayoutDirty();

private:
    friend class Component;
    friend class SceneRuntime;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    void OnTransformChanged(Change change) override;
    void Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    std::vector<SceneObject*> Subtree();
    void RefreshActivity();

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::uint64_t _layoutRevision = 1;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _ending = false;
};

}  // namespace zezavedi
