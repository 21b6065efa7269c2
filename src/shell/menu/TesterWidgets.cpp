/*
 * Connects testers' widgets to the game's settings. The debug label registers itself at start in a
 * slot kept for each launch, through which other code finds it, and a label that starts later
 * takes the slot over. The other two read a setting into their widget, and the toggle also writes
 * it back.
 */
#include "shell/menu/TesterWidgets.h"

#include "core/description/Description.h"
#include "engine/base/PerLaunch.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"
#include "game/flow/Board.h"
#include "game/model/PlayerConfiguration.h"

namespace zezavedi::game {
namespace {

struct LatestDebugLabel {
    Ref<DebugLabel> Instance;
};

}  // namespace

DebugLabel* DebugLabel::Instance() {
    return PerLaunch<LatestDebugLabel>().Instance.Get();
}

void DebugLabel::OnStart() {
    PerLaunch<LatestDebugLabel>().Instance = this;
}

void DebugLabel::ShowMethod(const std::string& text) {
    Ref(Object().Get<Label>())->SetText(text);
}

void Diffic::OnStart() {
    constexpr float DelaySeconds = 0.5F;
    if (auto* label = Object().Get<Label>()) {
        // The difficulty is read when the delay ends, not when the timer is set, so a value loaded
        // in between is the one shown.
        Tweens::After(*label, DelaySeconds,
                      [label] { label->SetText(EnumName(PlayerConfiguration::GetDificulty())); });
    }
}

void ToggleMenu::OnCreate() {
    Ref(Object().Get<Toggle>())->SetOn(Board::FullHand());
}

void ToggleMenu::switchfullhand() {
    Board::SetFullHand(Ref(Object().Get<Toggle>())->IsOn());
}

}  // namespace zezavedi::game
