/*
 * Keeps the catalogue of scenes and swaps one for another. Load only records an index;
 * LoadRequested later destroys the roots that are not persistent, frees them, builds the new scene
 * and raises Loaded. The state lives in one Catalogue per launch, and lookups walk the runtime's
 * roots in order.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneRuntime.h"

namespace zezavedi::Scenes {
namespace {

// Names and Builders grow together, so one index serves both.
struct Catalogue {
    std::vector<std::string> Names;
    std::vector<Action> Builders;
    std::optional<std::size_t> Requested;
    int CurrentIndex = -1;
    std::string CurrentName;
    Event<> Loaded;
};

}  // namespace

void Register(std::string name, Action build) {
    auto& catalogue = PerLaunch<Catalogue>();
    catalogue.Names.push_back(std::move(name));
    catalogue.Builders.push_back(std::move(build));
}

std::vector<std::string> Names() {
    return PerLaunch<Catalogue>().Names;
}

void Load(int index) {
    auto& catalogue = PerLaunch<Catalogue>();
    if (index < 0 || index >= std::ssize(catalogue.Names)) {
        Log::Error("There is no scene with the index {}.", index);
        return;
    }
    catalogue.Requested = index;
}

void Load(std::string_view name) {
    auto& catalogue = PerLaunch<Catalogue>();
    // If a name is registered twice, the first one is found.
    const auto found = std::ranges::find(catalogue.Names, name);
    if (found == catalogue.Names.end()) {
        Log::Error("There is no scene named \"{}\".", name);
        return;
    }
    catalogue.Requested = found - catalogue.Names.begin();
}

bool IsLoadRequested() {
    return PerLaunch<Catalogue>().Requested.has_value();
}

void LoadRequested() {
    auto& catalogue = PerLaunch<Catalogue>();
    if (!catalogue.Requested) {
        return;
    }
    // Cleared before the work, so a Load made by a callback from here on is kept for the next
    // call.
    const std::size_t index = *std::exchange(catalogue.Requested, std::nullopt);
    SceneRuntime& scene = SceneRuntime::Instance();
    scene.DestroyUnkeptRoots();
    scene.FinishDestruction();

    // Set before the build, so the builder and the callbacks already read the new scene's index
    // and name.
    catalogue.CurrentIndex = static_cast<int>(index);
    catalogue.CurrentName = catalogue.Names[index];
    // If the builder throws, BuildWhole still wakes what was added, and Loaded is raised all the
    // same.
    Guarded([&] { scene.BuildWhole(catalogue.Builders[index]); });
    Guarded([&] { catalogue.Loaded.Raise(); });
    Screen::Invalidate();
    Screen::HoldPicture();
}

int CurrentIndex() {
    return PerLaunch<Catalogue>().CurrentIndex;
}

const std::string& CurrentName() {
    return PerLaunch<Catalogue>().CurrentName;
}

Event<>& Loaded() {
    return PerLaunch<Catalogue>().Loaded;
}

const std::vector<SceneObject*>& Roots() {
    return SceneRuntime::Instance().Roots();
}

SceneObject* FindObject(std::string_view name, Search search) {
    for (SceneObject* root : Roots()) {
        if (SceneObject* found =
                root->FindFirst([name](SceneObject& object) { return object.Name() == name; }, search)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace zezavedi::Scenes
