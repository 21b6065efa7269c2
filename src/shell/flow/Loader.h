// The game's scenes, and the component that loads them.
#pragma once

#include <string_view>

#include "core/runtime/SingletonComponent.h"

namespace zezavedi::game::SceneNames {

inline constexpr std::string_view Consent = "GDPRVessra";
inline constexpr std::string_view Preloader = "PreloaderVESSRA";
inline constexpr std::string_view Menu = "MenuVessra";
inline constexpr std::string_view Game = "GameVessra";

}  // namespace zezavedi::game::SceneNames

namespace zezavedi::game {

class Loader final : public SingletonComponent<Loader> {
public:
    static constexpr int gdprSceneIndex = 1;
    static constexpr int menuSceneIndex = 3;
    static constexpr int gameSceneIndex = 4;

    void LoadGDPR() { load_scene(gdprSceneIndex); }
    void LoadMenu() { load_scene(menuSceneIndex); }
    void LoadGame() { load_scene(gameSceneIndex); }
    void load_scene(int index);
    void load_scene(std::string_view name);

    /// Clears the current mode's saved match.
    static void CleanState();
};

}  // namespace zezavedi::game
