/*
 * Opens and closes the strip by passing the work to the components on the same object and then
 * telling listeners.
 */
#include "engagement/crosspromo/moregames/UiMoreGamesIconsPanel.h"

#include "contracts/Services.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "engagement/crosspromo/moregames/MoreGamesParts.h"

namespace zezavedi::engagement {

void UiMoreGamesIconsPanel::Open(bool isIgnoreTimeScale) {
    // The icons have to exist before SizeButtons, whose first call is the only one that counts.
    // The flag is set before the event, so listeners already see the strip as open.
    Object().Get<UiMoreGamesIconsPanelInitializer>()->Initialize();
    if (_isOpen) {
        return;
    }
    Object().Get<UiMoreGamesIconsPanelFactory>()->SizeButtons();
    _isOpen = true;
    Object().Get<UiMoreGamesIconsPanelAnimations>()->PlayOpen(isIgnoreTimeScale);
    OnOpen.Raise();
}

void UiMoreGamesIconsPanel::Close(bool isIgnoreTimeScale) {
    // Closing a closed strip does nothing, so OnClose is raised once for each opening.
    if (std::exchange(_isOpen, false)) {
        Object().Get<UiMoreGamesIconsPanelAnimations>()->PlayClose(isIgnoreTimeScale);
        OnClose.Raise();
    }
}

void UiMoreGamesIconsPanel::OnAwake() {
    Services::Mediator()->Listen<OpenMoreGamesPanel>(*this, &UiMoreGamesIconsPanel::OpenPanel);
}

void MoreGamesCloser::OnDestroy() {
    if (UiMoreGamesIconsPanel* strip = UiMoreGamesIconsPanel::Instance()) {
        strip->ClosePanel();
    }
}

}  // namespace zezavedi::engagement
