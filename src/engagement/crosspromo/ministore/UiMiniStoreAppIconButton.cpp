/*
 * Ties one icon to its game and to the store around it. Initialize hands the store's OnOpen to the
 * base class, and a tap then either runs the game or goes through the click analytics, as
 * SetOpenMethod decided.
 */
#include "engagement/crosspromo/ministore/UiMiniStoreAppIconButton.h"

#include "engagement/crosspromo/CrossPromoAnalytics.h"
#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanel.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Layout.h"
#include "native/apps/DeviceApps.h"

namespace zezavedi::engagement {

void UiMiniStoreAppIconButton::Initialize(GameEntry entry, Action onClick) {
    // OnTap calls this without a check, so an icon must be initialized before it can be tapped.
    _onButtonClicked = std::move(onClick);
    Bind(std::move(entry), Object().GetInParents<UiMiniStoreIconsPanel>()->OnOpen);
}

// A height of 200 gives the picture 150 and the name 50. The scale enlarges the drawn icon without
// changing these shares.
void UiMiniStoreAppIconButton::ChangeTextSize(float height) {
    constexpr float PictureShare = 0.75F;
    constexpr float PictureScale = 1.1F;
    LEIcon->SetPreferred(AxisY, PictureShare * height);
    LEText->SetPreferred(AxisY, (1 - PictureShare) * height);
    icon->Object().SetLocalScale(PictureScale);
}

void UiMiniStoreAppIconButton::SendImpression() const {
    CrossPromoAnalyticsHelper::CrossPromotionStoreImpression(StoreId(), CrossPromoLocationName);
}

void UiMiniStoreAppIconButton::OnTap() {
    // Comes before the check for an empty entry, so a tap on an icon without a game still counts
    // as a click for the store.
    _onButtonClicked();
    if (AppData().IsEmpty()) {
        return;
    }
    if (_clickOperationType == ClickOperationType::RunApp) {
        DeviceApps::Run(AppData().Id);
    } else {
        CrossPromoAnalytics::CrossPromotionStoreClick(StoreId(), CrossPromoLocationName);
    }
}

const std::string& UiMiniStoreAppIconButton::StoreId() const {
    return CrossPromoAnalytics::StoreId(AppData().Id, AppData().TrackId);
}

}  // namespace zezavedi::engagement
