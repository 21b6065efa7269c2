/*
 * Keeps the scene tree and what follows from it: sibling order, activity and layout revisions.
 * Links and flags are updated before the components hear of a change, because their callbacks may
 * change the tree again. Siblings gives the list that holds an object, either its parent's
 * children or the runtime's roots, so both cases share the same code. Waking and destroying
 * components is handed to SceneRuntime.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Screen.h"
#include "engine/scene/SceneRuntime.h"

namespace zezavedi {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent && !parent->IsAlive()) {
        ThrowEmptyReference();
    }
    SceneObject& object = SceneRuntime::Instance().NewRoot(std::move(name));
    // NewRoot has already listed the object as a root; a null parent makes this call return at
    // once, and any other moves it to that parent's children.
    object.SetParent(parent, Keep::LocalPlacement);
    return object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (IsAlive() && std::exchange(_activeSelf, active) != active) {
        MarkLayoutDirty();
        RefreshActivity();
    }
}

void SceneObject::RefreshActivity() {
    const auto shouldBeActive = [](const SceneObject& object) {
        return object._activeSelf && (!object._parent || object._parent->_activeInHierarchy);
    };
    // Descendants depend on this object only through this flag, so if it stays the same, nothing
    // below changes.
    if (_activeInHierarchy == shouldBeActive(*this)) {
        return;
    }
    // The whole tree changes before any component hears of it.
    for (SceneObject* object : Subtree()) {
        // Subtree lists parents before children, so the parent's flag read here is already the new
        // one.
        object->_activeInHierarchy = shouldBeActive(*object);
    }
    Screen::Invalidate();
    for (const auto& component : SceneRuntime::ComponentsOf({this})) {
        if (component) {
            component->Refresh();
        }
    }
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent) {
        return;
    }
    if (!IsAlive() || (parent && !parent->IsAlive())) {
        ThrowEmptyReference();
    }
    if (parent && parent->IsWithin(*this)) {
        throw std::invalid_argument("An object cannot be put under itself: " + Path());
    }
    // Reaches the old ancestors while _parent still leads to them; AttachTo marks the new ones
    // through OnTransformChanged.
    MarkLayoutDirty();
    // Siblings follows _parent, so the old list is cleaned before the assignment and the new one
    // filled after it.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    AttachTo(parent, keep == Keep::WorldPlacement);
    RefreshActivity();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : SceneRuntime::Instance().Roots();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    index = std::min(std::max(index, 0), static_cast<int>(siblings.size()) - 1);
    if (IsAlive() && index != SiblingIndex()) {
        // With siblings A, B, C and index 2 for A, erasing leaves B, C and inserting at 2 gives B,
        // C, A: the index is the final place.
        std::erase(siblings, this);
        siblings.insert(siblings.begin() + index, this);
        OnTransformChanged(Change::Size);
    }
}

void SceneObject::BringToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
    if (child == _children.end()) {
        return nullptr;
    }
    // For "Panel/Title" the first child named Panel is searched for Title. Later children of the
    // same name are not tried.
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

SceneObject* SceneObject::FindFirst(const std::function<bool(SceneObject&)>& matches, Search search) {
    // An inactive object ends the whole branch, since its descendants are inactive too.
    if (search == Search::ActiveOnly && !_activeInHierarchy) {
        return nullptr;
    }
    if (matches(*this)) {
        return this;
    }
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->FindFirst(matches, search)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree() {
    std::vector<SceneObject*> objects;
    FindFirst(
        [&objects](SceneObject& object) {
            objects.push_back(&object);
            return false;
        },
        Search::IncludeInactive);
    return objects;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) {
        ThrowEmptyReference();
    }
    Component& added = *_components.emplace_back(std::move(component));
    // Set before Admit, because Refresh reads the object's activity.
    added._object = this;
    MarkLayoutDirty();
    SceneRuntime::Instance().Admit(added);
}

void SceneObject::Destroy() {
    SceneRuntime::Instance().Destroy({this});
}

void SceneObject::DestroyAtFrameEnd() {
    SceneRuntime::Instance().DestroyAtFrameEnd(*this);
}

void SceneObject::DestroyChildren() {
    SceneRuntime::Instance().Destroy(_children);
}

void SceneObject::MarkLayoutDirty() {
    for (SceneObject* object = this; object; object = object->_parent) {
        ++object->_layoutRevision;
    }
}

void SceneObject::OnTransformChanged(Change change) {
    if (change == Change::Size) {
        MarkLayoutDirty();
    }
    if (_activeInHierarchy) {
        Screen::Invalidate();
    }
}

}  // namespace zezavedi
