/*
 * Keeps the two toggles in line with the stored mode: the group is cleared at creation, and at
 * start each toggle selects itself if its mode is current.
 */
#include "shell/menu/ToggleGameVersion.h"

#include "game/model/PlayerConfiguration.h"
#include "shell/flow/Loader.h"

namespace zezavedi::game {

void ToggleGameVersion::OnCreate() {
    if (ToggleGroup* group = toggleDraws->Group()) {
        group->SetAllTogglesOff();
    }
}

void ToggleGameVersion::SelectIfCurrent() {
    OwnToggle().SetOn(PlayerConfiguration::GetGameMode() == _mode);
    // Cleared after SetOn, so that a change the call may report is not taken for the player's
    // request.
    _askedToChangeMode = false;
}

void ToggleGameVersion::OnChangeToggle() {
    _askedToChangeMode = _askedToChangeMode || OwnToggle().IsOn();
}

void ToggleGameVersion::Cancel() {
    for (const Ref<Toggle>& toggle : {toggleDraws, toggleFives}) {
        Ref(toggle->Object().Get<ToggleGameVersion>())->SelectIfCurrent();
    }
}

void ToggleGameVersion::GoNewGameIn(GameModes mode) {
    PlayerConfiguration::SetGameMode(mode);
    GoNewGame();
}

void ToggleGameVersion::GoNewGame() {
    Loader::CleanState();
    Loader::Instance()->LoadGame();
}

}  // namespace zezavedi::game
