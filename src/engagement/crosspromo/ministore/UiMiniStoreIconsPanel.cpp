/*
 * Opens and closes the mini store and reports both to analytics. Opening builds the icons if
 * needed, starts the animation and then raises OnOpen, which makes the layout measure the screen.
 * Closing stops touches at once, but the view stays active until the animations report their end.
 * The opened flag keeps the ad ban and its release in pairs.
 */
#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanel.h"

#include "contracts/Services.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "engagement/crosspromo/CrossPromoAnalytics.h"
#include "engagement/crosspromo/ministore/MiniStoreParts.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace zezavedi::engagement {

void UiMiniStoreIconsPanel::Open(const std::string& crossPromoLocation, bool isIgnoreTimeScale) {
    // Must come first: PlayOpen animates the buttons made here, and the layout subscribes to
    // OnOpen in here.
    Object().Get<UiMiniStoreIconsPanelInitializer>()->Initialize();
    if (std::exchange(_isOpened, true)) {
        return;
    }
    Services::AdVisibilityBanManager()->BanFooterAndMrec(_adVisibilityBan);
    input->Object().SetActive(true);
    Object().Get<UiMiniStoreIconsPanelAnimations>()->PlayOpen(isIgnoreTimeScale);
    input->SetBlocksTouches(true);
    Input::Capture(input->Object(), WhileAlive(*this, [this] { ClosePanel(); }));
    OnOpen.Raise();
    // Kept because Close reports the same location if no icon was tapped.
    _lastOpenFrom = crossPromoLocation.empty() ? "internal" : crossPromoLocation;
    CrossPromoAnalyticsHelper::DispatchStoreShow(_lastOpenFrom);
    _iconClicked = false;
}

void UiMiniStoreIconsPanel::Close(bool isIgnoreTimeScale) {
    // A second Close ends here, so the ban is lifted and the events are raised once for each
    // opening.
    if (!std::exchange(_isOpened, false)) {
        return;
    }
    Services::AdVisibilityBanManager()->UnbanFooterAndMrec(_adVisibilityBan);
    Object().Get<UiMiniStoreIconsPanelAnimations>()->PlayClose(isIgnoreTimeScale);
    input->SetBlocksTouches(false);
    OnClose.Raise();
    if (!_iconClicked) {
        CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(_lastOpenFrom);
    }
}

void UiMiniStoreIconsPanel::OnAwake() {
    input->Object().SetActive(false);
    Object().Get<UiMiniStoreIconsPanelAnimations>()->OnCloseAnimationFinish.Add(*this, [this] {
        input->Object().SetActive(false);
        OnCloseAnimationFinish.Raise();
    });
    // Reads the list once, so the view must have filled it by now.
    for (const Ref<Button>& button : closeButtons) {
        button->Clicked.Add(*this, [this] { ClosePanel(); });
    }
    Services::Mediator()->Listen<OpenMiniStorePanel>(
        *this, [this](const OpenMiniStorePanel& message) { Open(message.CrossPromoLocation, true); });
}

}  // namespace zezavedi::engagement
