/*
 * Carries out what a strip icon does beyond the shared AppIconButton: it scales the name and
 * picture, keeps the shadow in step with the icon, and reports impressions and taps. A game is
 * bound together with the strip's OnOpen event, and the operation chosen through SetOpenMethod
 * then decides where a tap leads. Until one is chosen, a tap has no effect.
 */
#include "engagement/crosspromo/moregames/UiMoreGamesAppIconButton.h"

#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanel.h"
#include "engagement/crosspromo/moregames/UiMoreGamesIconsPanel.h"
#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "native/apps/DeviceApps.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {

void UiMoreGamesAppIconButton::Initialize(GameEntry entry) {
    Bind(std::move(entry), Object().GetInParents<UiMoreGamesIconsPanel>()->OnOpen);
}

void UiMoreGamesAppIconButton::SetShadow(bool enabled) {
    if (shadow) {
        shadow->SetEnabled(enabled);
    }
}

void UiMoreGamesAppIconButton::SetSizeScale(float factor) {
    constexpr float NameHeightPerFontSize = 1.5F;
    constexpr float IconRisePerNameHeight = 0.8F;
    // Works from the unscaled sizes, so a second call replaces the first instead of adding to it.
    // At a factor of 1 and sizes of 14 to 21, the name is 31.5 high and the picture's box starts
    // 25.2 above the bottom. The horizontal offsets are kept.
    const Vec2 fontSizes = MinMaxFontSize * factor;
    const float nameHeight = fontSizes.y * NameHeightPerFontSize;
    appName->SetAutoSize(fontSizes.x, fontSizes.y);
    appName->Object().SetSizeDelta({0, nameHeight});
    GameIconParent->SetOffsets({GameIconParent->OffsetMin().x, nameHeight * IconRisePerNameHeight},
                               {GameIconParent->OffsetMax().x, 0});
}

void UiMoreGamesAppIconButton::SetFontColor(Color color) {
    appName->SetColor(color);
}

void UiMoreGamesAppIconButton::OnCreate() {
    if (Native::IsEditor()) {
        Log::Info("AppstoreHandler:: Cannot open Appstore in Editor.");
    }
}

void UiMoreGamesAppIconButton::SendImpression() const {
    CrossPromoAnalyticsHelper::DispatchResourceImpression(CrossPromoMedia, AppData().Id, AppData().TrackId);
}

void UiMoreGamesAppIconButton::RefreshView() {
    // The base class goes first, because the shadow copies whatever sprite the icon has at that
    // moment.
    AppIconButton::RefreshView();
    if (shadow) {
        shadow->SetSprite(icon->GetSprite());
    }
}

void UiMoreGamesAppIconButton::OnTap() {
    if (AppData().IsEmpty()) {
        return;
    }
    // For the external store, the click report itself is told to open the store. The mini store is
    // opened here, so its report passes false, and running an installed game reports no click.
    switch (_clickOperationType) {
        case ClickOperationType::ExternalStore: ReportClick(true); break;
        case ClickOperationType::RunApp: DeviceApps::Run(AppData().Id); break;
        case ClickOperationType::MiniStore:
            if (UiMiniStoreIconsPanel* store = UiMiniStoreIconsPanel::Instance()) {
                store->Open(CrossPromoLocationName, true);
            }
            ReportClick(false);
            break;
        case ClickOperationType::None: break;
    }
}

void UiMoreGamesAppIconButton::ReportClick(bool openStore) const {
    CrossPromoAnalyticsHelper::DispatchResourceClick(CrossPromoMedia, AppData().Id, AppData().TrackId,
                                                     openStore);
}

}  // namespace zezavedi::engagement
