/*
 * Rearranges a scene according to whether ads are allowed. `CheckBanners` asks `BridgeGameLib` and
 * calls the subclass's `EnableBanners` or `DisableBanners`, at the start and two seconds after
 * focus returns. Both set absolute positions, so repeating them moves nothing further.
 */
#include "shell/bridge/Banners.h"

#include "contracts/Services.h"
#include "contracts/ads/IBannerHeightProvider.h"
#include "engine/async/Wait.h"
#include "engine/graphics/Canvas.h"
#include "engine/runtime/Screen.h"
#include "game/board/Zoom.h"
#include "native/device/Native.h"
#include "native/safearea/DeviceNotchUtility.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/notch/ScreenShape.h"

namespace zezavedi::game {
namespace {

constexpr double RecheckSeconds = 2;

/// Not quite `TallAspect`: a 16:9 screen is neither wide nor tall.
constexpr float WideAspect = 1.77F;

/// Android's banner is taller on a large screen. The buttons' heights are shares of the canvas's.
constexpr float LargeScreenDp = 720;
constexpr float LargeScreenInches = 4.5F;
constexpr float ButtonsHeightShare = 0.145F;
constexpr float ButtonsHeightShareOnLargeScreen = 0.18125F;

}  // namespace

void BannersManager::CheckBanners() {
    if (BridgeGameLib::AreAdsAllowed()) {
        EnableBanners();
    } else {
        DisableBanners();
    }
}

void BannersManager::OnFocus(bool hasFocus) {
    if (hasFocus) {
        CheckBannersWithDelay();
    }
}

Task<> BannersManager::CheckBannersWithDelay() {
    const Task<> delay = Wait::Seconds(RecheckSeconds);
    co_await delay;
    CheckBanners();
}

void BannersGame::EnableBanners() {
    Arrange(-217, static_cast<float>(Services::BannerHeightProvider()->FooterHeight()), 0.8F);
    // Has to follow `Arrange`: it replaces the buttons' position set there, while the flag and the
    // camera offset stay.
    if (Native::IsAndroid()) {
        HandleAndroidSpacing();
    }
}

void BannersGame::DisableBanners() {
    Arrange(-380, 0, 0);
}

void BannersGame::Arrange(float passFlagY, float clearedPixels, float cameraOffset) {
    SetAnchoredY(*passturnflag, passFlagY);
    // Screen pixels per canvas unit. With 2400 pixels on a reference height of 1200 it is 2, so
    // 100 cleared pixels above a notch of 60 raise the buttons by 80 units.
    const float pixelsPerUnit = Screen::Size().y / parentCanvas->Scaler().ReferenceResolution.value().y;
    anchor_buttons->SetAnchoredPosition(
        {0, (clearedPixels + DeviceNotchUtility::BottomNotchHeight()) / pixelsPerUnit});
    zoom->offsetheight = cameraOffset;
}

void BannersGame::HandleAndroidSpacing() {
    // Both limits must be exceeded: 800 dp on 4 inches still gets the smaller share. On a canvas
    // 2000 units high, the shares give 290 and 362.5 units.
    const bool isLarge = Native::ScreenHeightInDp() > LargeScreenDp &&
                         Screen::Size().y / Screen::Info().Dpi > LargeScreenInches;
    const float share = isLarge ? ButtonsHeightShareOnLargeScreen : ButtonsHeightShare;
    anchor_buttons->SetAnchoredPosition({0, parentCanvas->Object().Size().y * share});
}

void BannersMenu::EnableBanners() {
    if (ScreenAspect() < WideAspect) {
        Arrange(true, 95);
    }
}

void BannersMenu::DisableBanners() {
    // The same limit as in `EnableBanners`, so a screen that one leaves alone is left alone by the
    // other too.
    if (ScreenAspect() < WideAspect) {
        Arrange(false, 25);
    }
}

void BannersMenu::Arrange(bool hasBanner, float footY) {
    banner->SetActive(hasBanner);
    foot->SetAnchoredPosition({0, footY});
    body->SetAnchoredPosition({0, hasBanner ? -35 : -60});
}

}  // namespace zezavedi::game
