/*
 * Builds rich-text blocks from the objects passed in and keeps no state between calls. Functions
 * that need a format's ids, load state or waterfall look up its row in one constant table of
 * member pointers, then apply those pointers to the given `IAds` or waterfall set. The others read
 * their source directly. Labelled values go through `AppendValue`, while the waterfall helpers
 * format their own lines and differ in whether a list has one id or one per unit.
 */
#include "ads/debug/AdsDebugTexts.h"

#include <fmt/core.h>

#include "ads/config/PostBidding.h"
#include "ads/mediation/MediationManager.h"
#include "ads/stats/AdsStats.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/ads/IAds.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/text/UiUtilities.h"

namespace zezavedi::ads::AdsDebugTexts {
namespace {

using UiUtilities::AppendValue;
using Waterfall = std::vector<WaterfallAdUnit>;

/// Where each fact about a format is found. The last two exist only for some.
struct Format {
    // Starts the labels in `Info`, as in "Footer Loaded".
    std::string_view Name;
    std::string (IAds::*UnitId)() const;
    std::string (IAds::*AmazonUnitId)() const;
    std::string (IAds::*AdapterName)() const;
    bool (IAds::*IsLoaded)() const;
    // Names a member of the waterfall set rather than a list, so `PostBidding` can apply it to
    // whichever set it reads at the time.
    Waterfall WaterfallAdUnitSet::*Units;
    // Null for Interstitial and RewardedVideo, so `Info` tests it before calling.
    bool (IAds::*IsVisible)() const = nullptr;
    // Null for Footer and MRec, for which `PostBidding` then adds no per-network part.
    std::vector<WaterfallPerNetwork> WaterfallAdUnitSet::*PerNetwork = nullptr;
};

/// In the order of `AdType`.
constexpr Format Formats[] = {
    {"Footer", &IAds::FooterAdUnitId, &IAds::FooterAmazonAdUnitId, &IAds::FooterLoadedAdapterName,
     &IAds::IsFooterLoaded, &WaterfallAdUnitSet::banner, &IAds::IsFooterVisible},
    {"MRec", &IAds::MrecAdUnitId, &IAds::MrecAmazonAdUnitId, &IAds::MrecLoadedAdapterName,
     &IAds::IsMrecLoaded, &WaterfallAdUnitSet::mrec, &IAds::IsMrecVisible},
    {"Interstitial", &IAds::InterstitialAdUnitId, &IAds::InterstitialAmazonAdUnitId,
     &IAds::InterstitialLoadedAdapterName, &IAds::IsInterstitialLoaded, &WaterfallAdUnitSet::interstitial,
     nullptr, &WaterfallAdUnitSet::interstitialPerNetwork},
    {"RewardedVideo", &IAds::RewardedAdUnitId, &IAds::RewardedAmazonAdUnitId,
     &IAds::RewardedLoadedAdapterName, &IAds::IsRewardedLoaded, &WaterfallAdUnitSet::rewarded, nullptr,
     &WaterfallAdUnitSet::rewardedPerNetwork},
};

// The enum value is used directly as the index, so `type` must have a row. A new or moved `AdType`
// needs the same change in `Formats`, or a format would be shown with another one's ids and state.
const Format& FormatOf(AdType type) {
    return Formats[static_cast<std::size_t>(type)];
}

// The waterfall must not be empty, because the id is taken from its first unit; both callers check
// this. That one id stands above the floors of all units, joined in waterfall order and not
// scaled, so units priced 3 and 2 share one line of prices.
std::string FloorText(const Waterfall& waterfall) {
    std::vector<std::string> prices;
    for (const WaterfallAdUnit& unit : waterfall) {
        prices.push_back(NumberText(unit.floorPrice));
    }
    return fmt::format("<b>Ad Unit ID:</b> {}\n<b>Floor prices:</b> {}\n", waterfall.front().adUnit,
                       Join(prices, ", "));
}

// Unlike `FloorText`, this gives each unit its own id and price. Numbering starts at 1, and each
// price is multiplied by `ImpressionsPerCpm`, so the figures are not on the same scale as those of
// `FloorText`.
std::string CpmText(const Waterfall& waterfall) {
    std::string text;
    for (int number = 1; const WaterfallAdUnit& unit : waterfall) {
        text += fmt::format("<b>Ad Unit ({0}):</b>\n--ID: {1}\n--Floor price: {2}\n", number++, unit.adUnit,
                            NumberText(unit.floorPrice * ImpressionsPerCpm));
    }
    return text;
}

std::string PerNetworkText(const std::vector<WaterfallPerNetwork>& networks) {
    if (networks.empty()) {
        return "No per-network waterfall ad units found.\n";
    }
    std::string text = "\n<b>Per-Network Waterfalls:</b>\n";
    for (const WaterfallPerNetwork& network : networks) {
        // Skipping a network without units also keeps `FloorText` from calling `front()` on an
        // empty vector. If every network is skipped, the heading stands alone.
        if (!network.waterfall.empty()) {
            text += "<b>Network:</b> " + network.network + "\n" + FloorText(network.waterfall);
        }
    }
    return text;
}

}  // namespace

std::string Versions(MediationManager& mediation) {
    std::string text;
    AppendValue(text, "HollinMediationVersion", mediation.Version());
    AppendValue(text, "MediationNetworkSDKVersion", mediation.MediationNetworkSDKVersion());
    return text + "Adapters Status\n" + mediation.AdaptersStatus();
}

std::string AdState(const IAds& ads) {
    std::string text;
    AppendValue(text, "Footer Loaded", ads.IsFooterLoaded());
    AppendValue(text, "Footer Visible", ads.IsFooterVisible());
    AppendValue(text, "Mrec Loaded", ads.IsMrecLoaded());
    AppendValue(text, "Mrec Visible", ads.IsMrecVisible());
    AppendValue(text, "Interstitial Loaded", ads.IsInterstitialLoaded());
    return AppendValue(text, "Rewarded Loaded", ads.IsRewardedLoaded());
}

// An empty optional still gives the heading, followed by a note in place of the list. Otherwise
// there is one line for each placement in the loop, in that order; another `InterstitialShowEvent`
// appears only once it is added there.
std::string Probabilities(const std::optional<AdsRuntimeData>& rules) {
    using enum InterstitialShowEvent;
    std::string text = "Interstitial Probabilities:\n";
    if (!rules) {
        return text + "Config not yet loaded";
    }
    for (const auto placement : {NewGame, EndGameBeforeResults, EndGameAfterResults, BackFromBackground,
                                 CloseMenu, EndRoundBeforeResults, EndRoundAfterResults, BackToMainMenu}) {
        text += fmt::format("{}: {}\n", EnumName(placement),
                            NumberText(rules->GetInterstitialProbability(placement)));
    }
    return text;
}

std::string TotalStats(const AdsStats& stats) {
    std::string text;
    AppendValue(text, "ImpressionsOfAllAds", stats.GetImpressionsOfAllAds());
    AppendValue(text, "DesiredImpressionOfAllAds", stats.GetDesiredImpressionOfAllAds());
    // `AppendValue` returns the text it has extended, so the extra newline lands after the ratio
    // and sets the LTV apart.
    AppendValue(text, "SuccessShowRatioOfAllAds", stats.GetSuccessShowRatioOfAllAds()) += '\n';
    return AppendValue(text, "Cumulative LTV", stats.CumulativeLtv());
}

// Reads the shared counters first, then lets the type choose labels and order. Footer shows
// impressions and clicks alone. Rewarded adds the loaded, rewarded and cancelled counts and leaves
// out clicks.
std::string Stats(AdType type, const AdsStats& stats) {
    const int impressions = stats.GetImpressionsOfAdType(type);
    const int desired = stats.GetDesiredImpressionsOfAdType(type);
    const int clicks = stats.GetClicksOfAdType(type);
    const float ratio = stats.GetSuccessShowRatioOfAdType(type);
    std::string text;
    switch (type) {
        case AdType::Footer:
            text = "\n";
            AppendValue(text, "impressionBanner", impressions);
            return AppendValue(text, "clickBanner", clicks);
        case AdType::Mrec:
            AppendValue(text, "MediumRect Impressions", impressions);
            AppendValue(text, "MediumRect Desired Impressions", desired);
            AppendValue(text, "clickMrec", clicks);
            return AppendValue(text, "MediumRect Show Ratio", ratio);
        case AdType::Interstitial:
            AppendValue(text, "Interstitial Impressions", impressions);
            AppendValue(text, "Interstitial Desired Impressions", desired);
            AppendValue(text, "Interstitial Show Ratio", ratio);
            return AppendValue(text, "clickInterstitial", clicks);
        case AdType::Rewarded:
            AppendValue(text, "Rewarded Impressions", impressions);
            AppendValue(text, "Rewarded Desired Impressions", desired);
            AppendValue(text, "rewardedVideoReady", stats.GetLoadedAdCount(type));
            AppendValue(text, "rewardUser", stats.UserRewardedCount());
            AppendValue(text, "rewardCancelled", stats.UserCancelledRewardedCount());
            return AppendValue(text, "Rewarded Show Ratio", ratio);
    }
    // Reached only by a value outside the four cases, since each of them returns.
    return text;
}

std::string UnitIds(AdType type, const IAds& ads) {
    const Format& format = FormatOf(type);
    // An empty id is reported as requests being disabled. The parentheses around `ads.*` are
    // required, because a call binds tighter than `.*`.
    const std::string amazonId = (ads.*format.AmazonUnitId)();
    return fmt::format("<b>Ad Unit ID:</b> {}\n<b>Amazon Ad Unit ID:</b> {}", (ads.*format.UnitId)(),
                       amazonId.empty() ? "Requests disabled for this type" : amazonId);
}

std::string PostBidding(AdType type, const MediationManager& mediation) {
    const std::optional<WaterfallAdUnitSet>& waterfalls = mediation.RuntimeData().waterfallAdUnits;
    if (!waterfalls) {
        return "Not a post-bidding mediation";
    }
    const Format& format = FormatOf(type);
    const bool hasFloors = mediation.MediationType() == AdsMediationType::PBMaxFloor;
    // The dereference binds before `.*`, so this selects the format's vector inside the set and
    // refers to it without a copy.
    const Waterfall& waterfall = *waterfalls.*format.Units;

    std::string text = "No waterfall ad units found.\n";
    if (!waterfall.empty()) {
        text = hasFloors ? FloorText(waterfall) : CpmText(waterfall);
    }
    // Does not depend on the main list: under `PBMaxFloor`, an interstitial with an empty main
    // waterfall gives the "No waterfall" line and then its per-network part.
    if (hasFloors && format.PerNetwork != nullptr) {
        text += PerNetworkText(*waterfalls.*format.PerNetwork);
    }
    return text;
}

std::string Bans(AdType type, const IAdVisibilityBanManager& banManager) {
    std::string lines;
    for (const AdVisibilityBan& ban : banManager.BansOf(type)) {
        lines += ban.ToString() + '\n';
    }
    return UiUtilities::Bold(EnumName(type) + " bans:") + '\n' + (lines.empty() ? "No bans added" : lines);
}

std::string Info(AdType type, const IAds& ads) {
    const Format& format = FormatOf(type);
    const std::string name(format.Name);
    const bool isLoaded = (ads.*format.IsLoaded)();
    std::string text;
    AppendValue(text, name + " Loaded", isLoaded);
    if (isLoaded) {
        const std::string adapter = (ads.*format.AdapterName)();
        // An empty adapter name becomes "N/A" except for Rewarded, which keeps the "Adapter: "
        // prefix before whatever `StripNamespace` returns.
        const bool isUnknown = adapter.empty() && type != AdType::Rewarded;
        AppendValue(text, name + " info",
                    isUnknown ? std::string("N/A") : "Adapter: " + StripNamespace(adapter));
    }
    if (format.IsVisible != nullptr) {
        AppendValue(text, name + " Visible", (ads.*format.IsVisible)());
    }
    return text;
}

}  // namespace zezavedi::ads::AdsDebugTexts
