/*
 * Pins down how the asset's configuration and the remote values merge into the data for a
 * mediation. A test fills `Asset` and `Remote` first, as `Build` reads both anew at each call, and
 * then compares the result, often as serialized JSON. The cases go from the choice of mediation
 * through plain ids to the waterfalls of PBMax and PBMaxFloor.
 */
#include "ads/config/AdsDataUtils.h"
#include "core/storage/DataCache.h"
#include "support/EngineTest.h"
#include "support/FakeRemoteConfig.h"

namespace zezavedi::test {
namespace {

using namespace ads;
using enum AdsMediationType;

class MediationDataTest : public EngineTest {
protected:
    MediationRuntimeData Build(AdsMediationType type, bool shouldStartAmazon = false) const {
        // The remote config goes in both parsed and as it is; the waterfalls stand under keys of
        // their own, beside `AdsConfig`.
        return AdsDataUtils::CreateMediationData(Asset, AdsDataUtils::ReadRemoteData(Remote), type,
                                                 shouldStartAmazon, Remote);
    }

    AdsConfiguration Asset;
    FakeRemoteConfig Remote;
};

// The server may give a name or a number, such as 4 for PBMaxFloor. "None", an unknown name and 9
// all yield the asset's default, and a default of None ends in Max.
TEST_F(MediationDataTest, TheMediationIsTheServersOrTheAssetsOrMax) {
    const struct {
        const char* RemoteValue;
        AdsMediationType Default;
        AdsMediationType Expected;
    } cases[] = {
        {R"({"MediationType": "PBMax"})", Admob, PBMax}, {R"({"MediationType": 4})", Admob, PBMaxFloor},
        {R"({"MediationType": "None"})", Admob, Admob},  {R"({"MediationType": "Newer"})", Admob, Admob},
        {R"({"MediationType": 9})", Admob, Admob},       {"", None, Max},
    };
    for (const auto& [remoteValue, assetDefault, expected] : cases) {
        Remote.Values["AdsConfig"] = remoteValue;
        Asset.DefaultMediation = assetDefault;
        EXPECT_EQ(AdsDataUtils::AdsMediationType(Asset, AdsDataUtils::ReadRemoteData(Remote)), expected)
            << remoteValue;
    }
}

TEST_F(MediationDataTest, ARemoteIdReplacesTheAssetsEvenWhenItIsEmpty) {
    Asset.AmazonContentUrl = "url";
    Asset.Max = {.MediationKey = Secret("key"),
                 .FooterRefreshTimeInSeconds = 30,
                 .AdUnitIds = {"f", "m", "i", "fi", "r", "fr"},
                 .Amazon = {.AppId = "app", .AdUnitIds = {"af", "am", "ai", "", "ar", ""}}};
    // Ids merge one by one: Rewarded becomes "R", while a null counts as absent and leaves Mrec at
    // "m". The Amazon ids merge likewise, "am" giving way to "AM".
    Remote.Values["AdsConfig"] =
        R"({"AdUnits": {"Footer": "", "Rewarded": "R", "Mrec": null}, "AmazonAdUnits": {"Mrec": "AM"}})";

    // Comparing the whole text also catches a renamed or reordered field.
    EXPECT_EQ(DataCache::Serialize(Build(Max, true)),
              R"({"mediationName":"Max","mediationKey":"key","bannerAdUnit":"","mrecAdUnit":"m",)"
              R"("interstitialAdUnit":"i","rewardedAdUnit":"R","fastInterstitialAdUnit":"fi",)"
              R"("fastRewardedAdUnit":"fr","bannerRefreshInSeconds":30.0,"amazonAppId":"app",)"
              R"("amazonBannerSlot":"af","amazonMrecSlot":"AM","amazonInterstitialSlot":"ai",)"
              R"("amazonRewardedSlot":"ar","amazonContentUrl":"url","waterfallAdUnits":null})");
    // Without Amazon its fields are null, though the asset still holds the ids.
    EXPECT_THAT(DataCache::Serialize(Build(Max, false)),
                testing::HasSubstr(R"("amazonAppId":null,"amazonBannerSlot":null,"amazonMrecSlot":null,)"));
}

TEST_F(MediationDataTest, PbMaxTakesWhatTheServerHasAndPricesOneImpression) {
    Asset.PbMaxData = {.FooterNumTries = 2, .MrecNumTries = 3, .MrecUpliftPercentage = 5};
    Asset.PbMaxData.Footer = Asset.PbMaxData.Mrec = Asset.PbMaxData.Rewarded = {{500, "local"}};
    Remote.Values["ads_matrix_reloaded"] = R"({"FooterNumTries": 7, "MrecUpliftPercentage": -2, "Mrec": [],
                                               "Footer": [{"Value": 250, "Vendor": "1", "Item": "2"}]})";

    const WaterfallAdUnitSet set = Build(PBMax).waterfallAdUnits.value();

    // Prices are divided by a thousand: 250 becomes 0.25, and the asset's 500 becomes 0.5. Vendor
    // and item are joined into one id.
    EXPECT_EQ(DataCache::Serialize(set.banner), R"([{"floorPrice":0.25,"adUnit":"ca-app-pub-1/2"}])");
    EXPECT_EQ(DataCache::Serialize(set.rewarded), R"([{"floorPrice":0.5,"adUnit":"local"}])");
    // An empty list from the server still replaces the asset's.
    EXPECT_TRUE(set.mrec.empty());
    // The server's 7 wins over 2, and the tries it leaves out stay 3. Its negative uplift gives
    // way to the asset's 5, and the rewarded tries, set on neither side here, are -1.
    EXPECT_EQ(
        std::tuple(set.bannerNumTries, set.mrecNumTries, set.mrecUpliftPercentage, set.rewardedNumTries),
        std::tuple(7, 3, 5.0F, -1));
}

TEST_F(MediationDataTest, PbMaxFloorCompletesTheIdsAndKeepsThePrices) {
    Asset.PbMaxFloorData = {.RewardedPerNetworkId = "local", .RewardedPerNetworkFloorPrices = {2, 0.5}};
    Remote.Values["ads_sta_patomata"] = R"({
        "Footer": {"Values": [1], "Item1": "123", "Item2": "456"},
        "Mrec": {"Values": [1], "Item1": "ca-app-pub-1/2", "Item2": "ignored"},
        "Interstitial": {"Values": [1], "Item1": "", "Item2": "456"},
        "InterstitialPerNetwork": {"Values": [3], "Item1": "whole"},
        "Network": "remote"})";

    const WaterfallAdUnitSet set = Build(PBMaxFloor).waterfallAdUnits.value();

    // Two partial items are joined behind the prefix; an `Item1` that already has it is taken
    // whole and `Item2` ignored.
    EXPECT_EQ(set.banner.at(0).adUnit, "ca-app-pub-123/456");
    EXPECT_EQ(set.mrec.at(0).adUnit, "ca-app-pub-1/2");
    EXPECT_EQ(set.interstitial.at(0).adUnit, "");
    // Prices are kept as given here, without the division by a thousand.
    EXPECT_EQ(DataCache::Serialize(set.interstitialPerNetwork),
              R"([{"network":"remote","waterfall":[{"floorPrice":3.0,"adUnit":"whole"}]}])");
    // This list comes from the asset, so it has its own network instead of the server's. Each
    // price becomes a step with the same id, in the given order.
    EXPECT_EQ(DataCache::Serialize(set.rewardedPerNetwork),
              R"([{"network":"admob","waterfall":[{"floorPrice":2.0,"adUnit":"local"},)"
              R"({"floorPrice":0.5,"adUnit":"local"}]}])");
}

}  // namespace
}  // namespace zezavedi::test
