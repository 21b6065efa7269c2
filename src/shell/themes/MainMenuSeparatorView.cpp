/*
 * Takes the colour from the theme event in two ways: one request gives the theme in force at the
 * start, and the listener follows each later switch.
 */
#include "shell/themes/MainMenuSeparatorView.h"

#include "contracts/Services.h"
#include "core/bus/IMediator.h"

namespace zezavedi::game {

Task<> MainMenuSeparatorView::Follow() {
    // Listening starts before the request, so a switch during the wait is not missed.
    Services::Mediator()->Listen<ThemeUpdatedEvent>(*this, &MainMenuSeparatorView::UpdateColor);
    const auto current = Services::Mediator()->Request<ThemeUpdatedEvent>();
    const ThemeUpdatedEvent answer = co_await current;
    UpdateColor(answer);
}

void MainMenuSeparatorView::UpdateColor(const ThemeUpdatedEvent& event) {
    separatorImage->SetColor(event.ThemeData.SeparatorColorMainMenu);
}

}  // namespace zezavedi::game
