/*
 * Builds a panel that lists the computer's tiles as buttons and changes a tile when its button is
 * pressed. CustomDebugMenu toggles the panel, which makes CustomDebugMenuHandler rebuild the list,
 * and each row gets a DebugTileController bound to one ButtonTile.
 */
#include "game/debug/CustomDebugMenu.h"

#include "game/input/ButtonTile.h"
#include "game/model/TileManager.h"
#include "style/Controls.h"

namespace zezavedi::game {
namespace {

using namespace style;

constexpr float ControlHeight = 60;

}  // namespace

CustomDebugMenu& CustomDebugMenu::Create(SceneObject& canvas, SceneObject& cpuHolder,
                                         TileManager& tileManager) {
    SceneObject& root = AddBox(canvas, "CustomDebugMenu");
    SceneObject& panel = AddPanel(root, "debugMenu", Centered({420, 556}, {0, 60}));
    // The panel is off before the handler is added, so the rows wait for the first showing.
    panel.SetActive(false);
    SceneObject& holder = AddBox(panel, "tileControllerHolder", Fill(Insets::All(Sizes::Padding)));
    StackChildren(holder);
    // The handler needs an object of its own, because it destroys all children of that object
    // before it fills it.
    holder.Add<CustomDebugMenuHandler>(cpuHolder, tileManager);

    auto& menu = root.Add<CustomDebugMenu>(panel);
    AddButton(root, "debugMenuButton", "Tiles", Buttons::Secondary,
              At(Anchor::TopLeft, {16, -100 - UnsafeEdges(canvas).Top}, {84, 56}))
        .Clicked.Add(menu, [&menu] { menu.ShowHideMenu(); });
    return menu;
}

CustomDebugMenuHandler::CustomDebugMenuHandler(SceneObject& cpuHolder, TileManager& tileManager)
    : _cpuHolder(cpuHolder), _tileManager(tileManager) {}

void CustomDebugMenuHandler::OnEnable() {
    // The row may have changed since the last showing, so old controls are dropped and new ones
    // made from the buttons that exist now.
    Object().DestroyChildren();
    for (ButtonTile* tile : _cpuHolder->GetAllInChildren<ButtonTile>()) {
        PushButton& button = AddButton(Object(), "DebugTileController", tile->Piece().ToString(),
                                       Buttons::Secondary, Stacked(ControlHeight));
        auto& control = button.Object().Add<DebugTileController>(*_tileManager, *tile,
                                                                 *button.Face().GetInChildren<Label>());
        button.Clicked.Add(control, [&control] { control.ChangeTile(); });
    }
}

DebugTileController::DebugTileController(TileManager& tileManager, ButtonTile& buttonTile, Label& text)
    : _tileManager(tileManager), _buttonTile(buttonTile), _text(text) {}

void DebugTileController::ChangeTile() {
    // The game goes on behind the panel, so the computer may have played this one.
    if (_buttonTile) {
        // Ids run from 0 to TileCount - 1, and the remainder wraps the last one round to 0.
        Tile& next = *_tileManager->GetTileById((_buttonTile->Piece().Id() + 1) % TileCount);
        _buttonTile->SetPiece(next);
        _text->SetText(next.ToString());
    }
}

}  // namespace zezavedi::game
