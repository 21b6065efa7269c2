// The module behind `IAds`. It starts the mediation plug-in once the player has answered the consent
// questions and the remote settings have been fetched, and from then on passes each call to one of its four
// units.
#pragma once

#include <optional>

#include "ads/config/AdsRemoteConfigData.h"
#include "ads/fullscreen/AdsBlocker.h"
#include "ads/fullscreen/InterstitialAd.h"
#include "ads/fullscreen/RewardedAd.h"
#include "ads/mediation/MediationManager.h"
#include "ads/units/FooterAd.h"
#include "ads/units/MrecAd.h"
#include "contracts/ads/IAds.h"

namespace zezavedi {
class IDebugMenuController;
}

namespace zezavedi::ads {

class AdsStats;

// Holds the four units, the blocker shared by the fullscreen ones and the data they are started
// with. Load state, visibility and adapter names are answered by the units, while ad unit ids and
// the mediation type are asked of the mediation manager on each call and not stored here. It
// passes itself as the `Owner` when it subscribes to messages and consent events.
class Ads final : public IAds, public Owner {
public:
    /// The test-device switch and the statistics are named only so that they exist first.
    Ads(const IConfigurationManager& configurations, IDebugMenuController& testDevice,
        const ICustomEventLib& customEvents, IMediator& mediator, const IRemoteConfig& remoteConfig,
        IConsent& consent, MediationManager& mediation, AdsStats& stats, IAdVisibilityBanManager& banManager);

    // Must run before the units can work with the plug-in, since it is the step that gives them
    // their plug-in objects. It also fills `RuntimeData`.
    void PostInit();
    /// Tells the plug-in again which formats are allowed. The task is complete at once.
    Task<> ReinitializeAdsAsync();

    // Raised by `ReinitializeAdsAsync`, after the plug-in has the new permissions and the footer
    // has been asked to show where the rules want it.
    Event<AdsPermissions>& OnAdsReinitialized() override { return _onAdsReinitialized; }
    AdsMediationType MediationType() const override { return _mediation.MediationType(); }
    AdsPermissions Permissions() const override;

    // Without a value the footer's plain `Show` is used; true asks for the top and false for the
    // bottom. `ShowMrec` with the same parameter follows this rule.
    bool ShowFooter(std::optional<bool> showOnTop) override;
    void HideFooter() override { _footer.Hide(); }
    // Taken from the mediation manager, so the id does not depend on whether a footer is loaded.
    std::string FooterAdUnitId() const override { return _mediation.FooterUnitId(); }
    std::string FooterAmazonAdUnitId() const override { return _mediation.AmazonFooterUnitId(); }
    bool IsFooterLoaded() const override { return _footer.IsLoaded(); }
    bool IsFooterVisible() const override { return _footer.CurrentlyVisible(); }
    std::string FooterLoadedAdapterName() const override { return _footer.LoadedAdapterName(); }
    Vec2 FooterSizeInPixels() const override { return _footer.SizeInPixels(); }

    bool ShowMrec(std::optional<bool> showOnTop) override;
    bool ShowMrec(const SceneObject& transform, bool isCanvasOverlay) override;
    bool ShowMrec(Vec2 offset, bool pivotOnTopLeft) override { return _mrec.Show(offset, pivotOnTopLeft); }
    bool ShowMrec(int x, int y, bool shouldTransposePivotToTopLeft) override;
    void HideMrec() override { _mrec.Hide(); }
    std::string MrecAdUnitId() const override { return _mediation.MrecUnitId(); }
    std::string MrecAmazonAdUnitId() const override { return _mediation.AmazonMrecUnitId(); }
    bool IsMrecLoaded() const override { return _mrec.IsLoaded(); }
    bool IsMrecVisible() const override { return _mrec.CurrentlyVisible(); }
    std::string MrecLoadedAdapterName() const override { return _mrec.LoadedAdapterName(); }
    Vec2 MrecSizeInPixels() const override { return _mrec.SizeInPixels(); }

    // The three overloads differ only in how the chance of showing is given: by placement, by name
    // or as a number. Each passes the result to the callback as `Shown` or `NotShown`, and the
    // callback may be empty.
    void ShowInterstitial(InterstitialShowEvent showEvent, InterstitialCallback onAfterInterstitial) override;
    void ShowInterstitial(std::string_view probabilityName,
                          InterstitialCallback onAfterInterstitial) override;
    void ShowInterstitial(float probability, InterstitialCallback onAfterInterstitial) override;
    std::string InterstitialAdUnitId() const override { return _mediation.InterstitialUnitId(); }
    std::string InterstitialAmazonAdUnitId() const override { return _mediation.AmazonInterstitialUnitId(); }
    bool IsInterstitialLoaded() const override { return _interstitial.IsLoaded(); }
    std::string InterstitialLoadedAdapterName() const override { return _interstitial.LoadedAdapterName(); }

    // The callback tells a finished reward from a cancelled ad and from one that was not shown; it
    // may be empty.
    void ShowRewarded(RewardedCallback onAfterRewarded) override;
    std::string RewardedAdUnitId() const override { return _mediation.RewardedUnitId(); }
    std::string RewardedAmazonAdUnitId() const override { return _mediation.AmazonRewardedUnitId(); }
    bool IsRewardedLoaded() const override { return _rewarded.IsLoaded(); }
    std::string RewardedLoadedAdapterName() const override { return _rewarded.LoadedAdapterName(); }

    /// For the debug page. There are no rules before the post-init step.
    const std::optional<AdsRuntimeData>& RuntimeData() const { return _adsRuntimeData; }
    // Not const, so a caller can change the tint. This is the very blocker that the interstitial
    // and rewarded units use, so a change affects both.
    AdsBlocker& Blocker() { return _blocker; }

private:
    void FollowConsent();
    void InitializeAds(const AdsRuntimeData& rules);
    void ReportMediation();
    void ResetAudioSettings();

    // The references here are not owned, so what they refer to must outlive this module.
    IConsent& _consent;
    IMediator& _mediator;
    const IRemoteConfig& _remoteConfig;
    MediationManager& _mediation;
    // Must stay declared before `_blocker`, which is constructed from it; members are initialized
    // in the order of declaration, whatever the constructor's list says.
    const AdsConfiguration& _adsConfiguration;
    // Default until `PostInit` reads it, and an input to every later `Permissions` call.
    AdsRemoteConfigData _remoteData;
    // Empty until `PostInit`; `ReinitializeAdsAsync` tests it before reading the footer flag.
    std::optional<AdsRuntimeData> _adsRuntimeData;
    // Declared before the interstitial and rewarded units because their constructors receive it.
    // Destruction runs in reverse, so it also outlasts them.
    AdsBlocker _blocker;
    FooterAd _footer;
    InterstitialAd _interstitial;
    MrecAd _mrec;
    RewardedAd _rewarded;
    Event<AdsPermissions> _onAdsReinitialized;
};
ZZ_MODULE(Ads);

}  // namespace zezavedi::ads
