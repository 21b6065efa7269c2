// Lets a tester choose the tile behind each of the computer's buttons. For debug builds.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi {
class Label;
}

namespace zezavedi::game {

class ButtonTile;
class TileManager;

class CustomDebugMenu final : public Component {
public:
    /// Builds the panel and the button that shows and hides it. `cpuHolder` is the computer's first row.
    static CustomDebugMenu& Create(SceneObject& canvas, SceneObject& cpuHolder, TileManager& tileManager);
    explicit CustomDebugMenu(SceneObject& debugMenu) : _debugMenu(debugMenu) {}

    void ShowHideMenu() { _debugMenu->SetActive(!_debugMenu->IsActiveSelf()); }

private:
    Ref<SceneObject> _debugMenu;
};

/// Fills its object with one control for each tile of the row, whenever it is shown.
class CustomDebugMenuHandler final : public Component {
public:
    CustomDebugMenuHandler(SceneObject& cpuHolder, TileManager& tileManager);

private:
    void OnEnable() override;

    Ref<SceneObject> _cpuHolder;
    Ref<TileManager> _tileManager;
};

class DebugTileController final : public Component {
public:
    DebugTileController(TileManager& tileManager, ButtonTile& buttonTile, Label& text);

    /// Gives the button the next tile of the set, wherever else that tile may be.
    void ChangeTile();

private:
    Ref<TileManager> _tileManager;
    Ref<ButtonTile> _buttonTile;
    Ref<Label> _text;
};

}  // namespace zezavedi::game
