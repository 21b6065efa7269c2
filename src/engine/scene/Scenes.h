// The program's scenes: which there are, which is loaded, and what is in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::Scenes {

/// Adds a scene under the next index. `build` makes its objects; their components wake when it returns.
void Register(std::string name, Action build);
std::vector<std::string> Names();

/// Replaces the current scene at the frame's end; the last request of a frame wins. The old objects are
/// all disabled and then all destroyed. An unknown scene is logged as an error.
void Load(int index);
void Load(std::string_view name);

/// For the engine: carries out the last request, if there is one.
void LoadRequested();
bool IsLoadRequested();

/// -1 and empty before the first load.
int CurrentIndex();
const std::string& CurrentName();

/// Raised after a scene's components have been created and enabled, before they start.
Event<>& Loaded();

const std::vector<SceneObject*>& Roots();

/// The first object of this name, depth first; null when there is none.
SceneObject* FindObject(std::string_view name, Search search = Search::ActiveOnly);

template <class T>
T* Find(Search search = Search::ActiveOnly) {
    for (SceneObject* root : Roots()) {
        if (T* found = root->GetInChildren<T>(search)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> all;
    for (SceneObject* root : Roots()) {
        const std::vector<T*> found = root->GetAllInChildren<T>(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

}  // namespace zezavedi::Scenes
