/*
 * Connects the option switches to Configurations, which holds the actual values. An OptionButton
 * reads and flips its option through two member pointers, while the sound switches take their
 * state once, at the start.
 */
#include "shell/settings/OptionControls.h"

#include "contracts/Services.h"
#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/runtime/TaskExtensions.h"
#include "engine/tween/Tween.h"
#include "shell/settings/SoundManager.h"

namespace zezavedi::game {

void OptionButton::UpdateValue() {
    if (toggle) {
        // Setting the toggle silently keeps a mere refresh from passing for a change by the
        // player.
        toggle->SetOnWithoutNotify((Configurations::Instance()->*_isOn)());
    }
}

void OptionButton::OnClick() {
    (Configurations::Instance()->*_flip)();
    UpdateValue();
    // The click follows the flip, so switching the sound on is heard and switching it off is
    // silent.
    SoundManager::Instance()->PlayClick();
}

void ToggleSound::OnStart() {
    if (auto* toggle = Object().Get<Toggle>()) {
        toggle->SetOn(SoundManager::IsSoundOn());
    }
}

void ToggleButton::OnStart() {
    _background = Object().Get<Image>();
    _ballMarker = Object().FindChild("ball");
    SetStateTo(SoundManager::IsSoundOn());
}

void ToggleButton::SetStateTo(bool on) {
    constexpr Color Selected = Color::Hex(0x37515E);
    constexpr float BallOffset = 20;
    constexpr float TravelSeconds = 0.2F;
    _background->SetColor(on ? Selected : Color::White());
    Tweens::MoveLocal(*_ballMarker, {on ? BallOffset : -BallOffset, 0, 0}, TravelSeconds);
}

void UiButtonsSettingsEnabler::ToggleEnable(bool on) {
    toggleHint->SetActive(on);
    toggleMatching->SetActive(on);
}

Task<> UiButtonsSettingsEnabler::Initialize() {
    const Task<> ready = TaskExtensions::WaitUntil(
        *this, [] { return Services::RemoteConfig()->IsReady() && Configurations::Instance() != nullptr; });
    co_await ready;
    // The event reports later changes only, so the toggles are shown by a direct call as well.
    Configurations::Instance()->OnToggleConfig.Add(*this, [this](bool on) { ToggleEnable(on); });
    ToggleEnable(true);
}

}  // namespace zezavedi::game
