/*
 * Keeps the chosen theme as an index in the preferences and shows it by swapping two sprites.
 * Others learn of it in two ways: by request, which reads the stored index, and by the event sent
 * at each switch.
 */
#include "shell/themes/LayoutVessra.h"

#include "contracts/Services.h"
#include "core/bus/IMediator.h"
#include "engine/platform/Preferences.h"
#include "shell/settings/Settings.h"
#include "shell/themes/ThemePopup.h"

namespace zezavedi::game {
namespace {

constexpr std::string_view PrefName = "CurrentLayoutVessra";

}  // namespace

int LayoutVessra::CurrentLayout() {
    return Preferences::GetInt(PrefName);
}

// The response holds a copy of the list instead of this component, and reads the index at each
// request, so it also reports later switches.
void LayoutVessra::OnStart() {
    SetBG(CurrentLayout());
    // The first layout answers for the whole launch, long after its scene has gone.
    Services::Mediator()->TryRegisterResponse<ThemeUpdatedEvent>(
        LaunchOwner(), [list = themes] { return ThemeUpdatedEvent{ThemeAt(list, CurrentLayout())}; });
}

void LayoutVessra::SetBG(int layoutIndex) {
    if (HasTheme(themes, layoutIndex)) {
        img_background->SetSprite(themes[layoutIndex].ThemeBackground);
        img_thumbs->SetSprite(themes[layoutIndex].ThemeThumbSettings);
    }
}

void LayoutVessra::SwitchBackgroundTo(int index) {
    const int stored = HasTheme(themes, index) ? index : 0;
    // Stored before the event goes out, so that a listener that asks for the current theme already
    // gets the new one.
    Preferences::SetInt(PrefName, stored);
    SetBG(stored);
    Services::Mediator()->Send(ThemeUpdatedEvent{themes.at(stored)});
}

void LayoutVessra::SwitchBackground() {
    settings->SetOff(0);
    themePopup->Show();
}

}  // namespace zezavedi::game
