/*
 * Guesses the footer height at start, then corrects it and tells the others. The constructor takes
 * the stored or default height and announces it; later values, from the permissions, a
 * reinitialization or the first footer load, go through SetFooterHeight, which stores and
 * announces only real changes.
 */
#include "ads/height/BannerHeightProvider.h"

#include "ads/Modules.h"
#include "contracts/ads/AdsConfiguration.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/IAds.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Screen.h"
#include "native/device/Native.h"

namespace zezavedi::ads {
namespace {

constexpr std::string_view CachedFooterHeightKey = "Game_LastFooterHeight";

/// A stored height that no footer can have would leave the screens no room.
int InitialHeight(const AdsConfiguration& configuration) {
    // -1 marks nothing stored and fails the range check. On a screen 2400 pixels high, 150 and
    // 1200 are kept and 1300 is not.
    const int stored = Preferences::GetInt(CachedFooterHeightKey, -1);
    if (stored >= 0 && stored <= Screen::Height() / 2) {
        return stored;
    }
    return configuration.StartWithZeroHeightFooter ? 0 : static_cast<int>(Native::AdDefaultHeightInPx());
}

}  // namespace

ModuleDeclaration DeclareBannerHeightProvider() {
    return Module<BannerHeightProvider, IAds, IConfigurationManager, IMediator>(
               {.ConfigurationType = &TypeOf<AdsConfiguration>()})
        .Provides<IBannerHeightProvider>()
        .PostInit<IAds>(&BannerHeightProvider::PostInit);
}

BannerHeightProvider::BannerHeightProvider(IAds& ads, const IConfigurationManager& configurations,
                                           IMediator& mediator)
    : _ads(ads), _mediator(mediator), _footerHeight(InitialHeight(configurations.Get<AdsConfiguration>())) {
    // Sent directly, since SetFooterHeight would take the height as unchanged and stay silent.
    mediator.Send(FooterHeightChanged{.NewHeight = _footerHeight});
    ads.OnAdsReinitialized().Add(*this,
                                 [this](AdsPermissions permissions) { UpdateHeightBasedOnAds(permissions); });
    mediator.Listen<AdLoaded>(*this, &BannerHeightProvider::AdjustHeightOnAdLoad);
}

void BannerHeightProvider::PostInit() {
    if (!_ads.Permissions().IsFooterAllowed) {
        SetFooterHeight(0);
    }
}

void BannerHeightProvider::AdjustHeightOnAdLoad(const AdLoaded& loaded) {
    // Other ad types pass by without ending the wait; after the first footer, only a
    // reinitialization measures again.
    if (loaded.AdType == AdType::Footer) {
        UpdateHeightBasedOnAds(_ads.Permissions());
        _mediator.Unlisten<AdLoaded>(*this);
    }
}

void BannerHeightProvider::UpdateHeightBasedOnAds(AdsPermissions permissions) {
    // Fractions are cut off, so 150.7 pixels become 150.
    SetFooterHeight(permissions.IsFooterAllowed ? static_cast<int>(_ads.FooterSizeInPixels().y) : 0);
}

void BannerHeightProvider::SetFooterHeight(int height) {
    if (height == _footerHeight) {
        return;
    }
    // Set before the announcements, so that a listener asking FooterHeight gets the new value. A 0
    // is stored as well and is a valid start for the next launch.
    _footerHeight = height;
    Preferences::SetInt(CachedFooterHeightKey, height);
    _mediator.Send(FooterHeightChanged{.NewHeight = height});
    _onFooterHeightChanged.Raise(height);
}

}  // namespace zezavedi::ads
