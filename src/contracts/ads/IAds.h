// The one door to advertising. An id or an adapter name that is not known is empty.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/ads/AdTypes.h"
#include "contracts/ads/AdsPermissions.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/base/Geometry.h"

namespace zezavedi {

class SceneObject;

class IAds {
public:
    /// A callback may be empty. Any other is called exactly once, when the ad has ended or been refused.
    using InterstitialCallback = std::function<void(InterstitialAdState)>;
    using RewardedCallback = std::function<void(RewardedAdState)>;

    virtual ~IAds() = default;

    virtual Event<AdsPermissions>& OnAdsReinitialized() = 0;
    virtual AdsMediationType MediationType() const = 0;
    virtual AdsPermissions Permissions() const = 0;

    /// Without an edge it stays where it is. True only when this call made it visible.
    virtual bool ShowFooter(std::optional<bool> showOnTop = {}) = 0;
    /// Also forgets the wish to show it.
    virtual void HideFooter() = 0;
    virtual std::string FooterAdUnitId() const = 0;
    virtual std::string FooterAmazonAdUnitId() const = 0;
    virtual bool IsFooterLoaded() const = 0;
    virtual bool IsFooterVisible() const = 0;
    virtual std::string FooterLoadedAdapterName() const = 0;
    virtual Vec2 FooterSizeInPixels() const = 0;

    /// At the centre of an edge; without one it stays where it is.
    virtual bool ShowMrec(std::optional<bool> showOnTop = {}) = 0;
    /// Centred on a rectangle of the user interface.
    virtual bool ShowMrec(const SceneObject& transform, bool isCanvasOverlay) = 0;
    /// At a point of the screen.
    virtual bool ShowMrec(Vec2 offset, bool pivotOnTopLeft) = 0;
    virtual bool ShowMrec(int x, int y, bool shouldTransposePivotToTopLeft) = 0;
    virtual void HideMrec() = 0;
    virtual std::string MrecAdUnitId() const = 0;
    virtual std::string MrecAmazonAdUnitId() const = 0;
    virtual bool IsMrecLoaded() const = 0;
    virtual bool IsMrecVisible() const = 0;
    virtual std::string MrecLoadedAdapterName() const = 0;
    virtual Vec2 MrecSizeInPixels() const = 0;

    virtual void ShowInterstitial(InterstitialShowEvent showEvent,
                                  InterstitialCallback onAfterInterstitial) = 0;
    virtual void ShowInterstitial(std::string_view probabilityName,
                                  InterstitialCallback onAfterInterstitial) = 0;
    virtual void ShowInterstitial(float probability, InterstitialCallback onAfterInterstitial) = 0;
    virtual std::string InterstitialAdUnitId() const = 0;
    virtual std::string InterstitialAmazonAdUnitId() const = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual std::string InterstitialLoadedAdapterName() const = 0;

    virtual void ShowRewarded(RewardedCallback onAfterRewarded) = 0;
    virtual std::string RewardedAdUnitId() const = 0;
    virtual std::string RewardedAmazonAdUnitId() const = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual std::string RewardedLoadedAdapterName() const = 0;

    /// Each completes with what the callback would have been given.
    Task<InterstitialAdState> ShowInterstitialAsync(InterstitialShowEvent showEvent);
    Task<InterstitialAdState> ShowInterstitialAsync(std::string_view probabilityName);
    Task<InterstitialAdState> ShowInterstitialAsync(float probability);
    Task<RewardedAdState> ShowRewardedAsync();
};
ZZ_NAMED(IAds);

}  // namespace zezavedi
