/*
 * Turns the callback style of showing fullscreen ads into tasks, on top of the virtual methods.
 */
#include "contracts/ads/IAds.h"

namespace zezavedi {
namespace {

// Chance is an event, a name or a probability, and its type picks the ShowInterstitial overload.
template <class Chance>
Task<InterstitialAdState> AwaitInterstitial(IAds& ads, Chance chance) {
    // The callback captures a copy of the promise, so it can still resolve the task after this
    // function has returned.
    const Promise<InterstitialAdState> ended;
    ads.ShowInterstitial(chance, [ended](InterstitialAdState state) { ended.Resolve(state); });
    return ended.GetTask();
}

}  // namespace

Task<InterstitialAdState> IAds::ShowInterstitialAsync(InterstitialShowEvent showEvent) {
    return AwaitInterstitial(*this, showEvent);
}

Task<InterstitialAdState> IAds::ShowInterstitialAsync(std::string_view probabilityName) {
    return AwaitInterstitial(*this, probabilityName);
}

Task<InterstitialAdState> IAds::ShowInterstitialAsync(float probability) {
    return AwaitInterstitial(*this, probability);
}

Task<RewardedAdState> IAds::ShowRewardedAsync() {
    const Promise<RewardedAdState> ended;
    ShowRewarded([ended](RewardedAdState state) { ended.Resolve(state); });
    return ended.GetTask();
}

}  // namespace zezavedi
