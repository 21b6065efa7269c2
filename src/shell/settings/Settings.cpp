/*
 * Opens and closes the settings panel. Opening blocks the table and refreshes the options before
 * the panel scales in, and closing undoes this once it has scaled out. The two aids appear only
 * after the opening motion.
 */
#include "shell/settings/Settings.h"

#include "shell/flow/ButtonBackController.h"
#include "shell/panels/PanelMotion.h"
#include "shell/settings/OptionControls.h"
#include "shell/settings/SoundManager.h"

namespace zezavedi::game {

void Settings::SetOn() {
    BlockTable(true);
    SoundManager::Instance()->PlayClick();
    ButtonBackController::Instance()->GoState(ScreensZezavedi::SettingsPage1);
    // The options can change without an event, so the toggles are read afresh at each opening.
    for (const Ref<OptionButton>& option : {buttonScoreHint, buttonMatching, buttonSound}) {
        option->UpdateValue();
    }
    ScaleIn(Object(), *panelView, [this] { ShowAids(true); });
}

void Settings::SetOff(float seconds) {
    SoundManager::Instance()->PlayClick();
    // Runs after the motion, so the table stays blocked while the panel is still visible.
    const auto onHidden = [this] {
        ButtonBackController::Instance()->CheckBackState();
        ShowAids(false);
        BlockTable(false);
    };
    ScaleOut(Object(), *panelView, onHidden, seconds);
}

void Settings::Close() {
    SetOff(PanelSeconds);
}

bool Settings::GetIfOn() const {
    return Object().IsActiveSelf();
}

void Settings::ShowAids(bool show) {
    buttonMatching->Object().SetActive(show);
    buttonScoreHint->Object().SetActive(show);
}

void ButtonSettingsGame::Click() {
    SoundManager::Instance()->PlayClick();
    _settings->SetOn();
}

}  // namespace zezavedi::game
