// Advertising in which no ad is ever loaded: every request is refused at once.
#pragma once

#include "contracts/ads/IAds.h"

namespace zezavedi {

// Each request is answered before the call returns: the footer and Mrec ones with false, the
// interstitial and rewarded ones through their callback. Nothing is stored between calls, so the
// loaded and visible queries stay false even after a Show.
class PlaceholderAds : public IAds {
public:
    Event<AdsPermissions>& OnAdsReinitialized() override { return _onAdsReinitialized; }
    AdsMediationType MediationType() const override { return AdsMediationType::None; }
    AdsPermissions Permissions() const override { return {}; }
    // Static and not an override, so it is asked of this type by name, without an instance.
    static bool ShouldStartAmazon() { return false; }

    bool ShowFooter(std::optional<bool>) override { return false; }
    void HideFooter() override {}
    std::string FooterAdUnitId() const override { return {}; }
    std::string FooterAmazonAdUnitId() const override { return {}; }
    bool IsFooterLoaded() const override { return false; }
    bool IsFooterVisible() const override { return false; }
    std::string FooterLoadedAdapterName() const override { return {}; }
    Vec2 FooterSizeInPixels() const override { return {0, 0}; }

    bool ShowMrec(std::optional<bool>) override { return false; }
    bool ShowMrec(const SceneObject&, bool) override { return false; }
    bool ShowMrec(Vec2, bool) override { return false; }
    bool ShowMrec(int, int, bool) override { return false; }
    void HideMrec() override {}
    std::string MrecAdUnitId() const override { return {}; }
    std::string MrecAmazonAdUnitId() const override { return {}; }
    bool IsMrecLoaded() const override { return false; }
    bool IsMrecVisible() const override { return false; }
    std::string MrecLoadedAdapterName() const override { return {}; }
    Vec2 MrecSizeInPixels() const override { return {0, 0}; }

    // The three overloads ignore what chose the ad and end alike, so a caller that goes on from
    // its callback is not left waiting.
    void ShowInterstitial(InterstitialShowEvent, InterstitialCallback onAfter) override { Refuse(onAfter); }
    void ShowInterstitial(std::string_view, InterstitialCallback onAfter) override { Refuse(onAfter); }
    void ShowInterstitial(float, InterstitialCallback onAfter) override { Refuse(onAfter); }
    std::string InterstitialAdUnitId() const override { return {}; }
    std::string InterstitialAmazonAdUnitId() const override { return {}; }
    bool IsInterstitialLoaded() const override { return false; }
    std::string InterstitialLoadedAdapterName() const override { return {}; }

    void ShowRewarded(RewardedCallback onAfter) override { Refuse(onAfter); }
    std::string RewardedAdUnitId() const override { return {}; }
    std::string RewardedAmazonAdUnitId() const override { return {}; }
    bool IsRewardedLoaded() const override { return false; }
    std::string RewardedLoadedAdapterName() const override { return {}; }

private:
    // State is deduced from the callback's type, so one body serves both kinds of ad. Deduction
    // makes no conversions: the parameter must already be a std::function taking one state, and
    // that state must have a NotShown value.
    template <class State>
    static void Refuse(const std::function<void(State)>& onAfter) {
        // Calling an empty std::function throws std::bad_function_call, so a request without a
        // callback ends here silently.
        if (onAfter) {
            onAfter(State::NotShown);
        }
    }

    // Handed out by reference, so subscribers depend on this module's lifetime. Nothing in this
    // class raises it.
    Event<AdsPermissions> _onAdsReinitialized;
};
ZZ_MODULE(PlaceholderAds);

}  // namespace zezavedi
