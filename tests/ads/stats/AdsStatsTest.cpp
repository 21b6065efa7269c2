/*
 * Drives the ad counters with bus messages over one or more launches and compares what the started
 * module answers with what it leaves in DataCache. A test seeds stored records, old files or a
 * native store first, then launches, since the module takes them in while it starts. Launching
 * again is the proof of storage: no test asks for a save, so a count that is still there was
 * written when its message was handled. The later tests cover damaged and older records, and a
 * second module that hands over native counters.
 */
#include "ads/Modules.h"
#include "ads/stats/AdsStats.h"
#include "contracts/ads/AdsMessages.h"
#include "core/bus/Messages.h"
#include "core/config/IosConfiguration.h"
#include "core/storage/DataCache.h"
#include "engine/platform/Files.h"
#include "sdk/ads/QvAdsStatsBridge.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {
namespace {

using namespace ads;
using enum AdType;
using testing::SizeIs;

class AdsStatsTest : public ModuleTest {
protected:
    AdsStats& Launch() {
        Relaunch();
        StartModules({DeclareAdsStats()});
        return Started<AdsStats>();
    }

    // Points into the data folder of the running application, where the migration tests leave the
    // old files for the next launch to find.
    static std::filesystem::path File(std::string_view name) { return Application::Info().DataFolder / name; }
};

TEST_F(AdsStatsTest, EveryEventIsStoredAtOnceAndOutlastsTheLaunch) {
    Launch();
    EXPECT_EQ(DataCache::LoadString("impressions_data_v3"), "{}");
    EXPECT_EQ(DataCache::GetInt("AdsStatsVersion"), 3);

    Bus().Send(AdPaid{.MicroDollars = 1500});
    Bus().Send(AdLoaded{Mrec});
    Bus().Send(AdOpened{Interstitial});
    Bus().Send(AdClicked{Footer});
    Bus().Send(DesiredImpression{Rewarded});
    // One true and two false give 1 rewarded and 2 cancelled, so a mix-up of the two counters
    // would show.
    for (const bool wasRewarded : {true, false, false}) {
        Bus().Send(RewardedAdClosed{wasRewarded});
    }

    const AdsStats& stats = Launch();
    EXPECT_EQ(DataCache::LoadString("cumulative_ltv"), R"({"$content":1500,"$type":"System.Int64"})");
    EXPECT_EQ(DataCache::LoadString("user_rewarded_count"), R"({"$content":1,"$type":"System.Int32"})");
    // Only the opened ad counts as an impression; the loaded Mrec and the clicked Footer stay at 0
    // here. The record that was empty after the first launch now names all four types.
    EXPECT_EQ(DataCache::LoadString("impressions_data_v3"),
              R"({"Footer":0,"Mrec":0,"Interstitial":1,"Rewarded":0})");
    EXPECT_EQ(stats.CumulativeLtv(), 1500);
    EXPECT_EQ(stats.GetLoadedAdCount(Mrec), 1);
    EXPECT_EQ(stats.GetClicksOfAdType(Footer), 1);
    EXPECT_EQ(stats.GetDesiredImpressionsOfAdType(Rewarded), 1);
    EXPECT_EQ(stats.UserRewardedCount(), 1);
    EXPECT_EQ(stats.UserCancelledRewardedCount(), 2);
}

TEST_F(AdsStatsTest, RatiosAreZeroWithoutWishesAndMayExceedOne) {
    DataCache::SaveString("impressions_data_v3", R"({"Footer":5,"Interstitial":1})");
    DataCache::SaveString("desired_impressions_data_v3", R"({"Interstitial":4})");
    AdsStats& stats = Launch();

    // Five impressions with no desired ones would be a division by zero, so the ratio is defined
    // as 0. Interstitial gives 1 / 4 = 0.25, and all ads together (5 + 1) / 4 = 1.5, which is not
    // capped at 1.
    EXPECT_EQ(stats.GetSuccessShowRatioOfAdType(Footer), 0);
    EXPECT_EQ(stats.GetSuccessShowRatioOfAdType(Interstitial), 0.25F);
    EXPECT_EQ(stats.GetSuccessShowRatioOfAllAds(), 1.5F);

    stats.ResetShowRatioOfAdType(Interstitial);
    // The reset takes away both Interstitial numbers, 1 and 4, and leaves the 5 of Footer. Reading
    // them after another launch shows that the reset was stored too.
    EXPECT_EQ(Launch().GetImpressionsOfAllAds(), 5);
    EXPECT_EQ(Started<AdsStats>().GetDesiredImpressionOfAllAds(), 0);
}

TEST_F(AdsStatsTest, ADamagedRecordIsReportedAndCountsFromZero) {
    DataCache::SaveString("loaded_count_data", R"({"Footer":)");
    // This is the largest signed 64-bit number, so the payment of 1 sent below would turn a
    // wrapping sum negative.
    DataCache::SaveString("cumulative_ltv", "9223372036854775807");
    const AdsStats& stats = Launch();
    EXPECT_THAT(TakeLog(LogLevel::Exception), SizeIs(1));
    int reports = 0;
    // The report was sent during the launch, before this listener existed, so it is heard only
    // because the bus replays its history.
    Bus().ReadHistoryAndListen<LogException>(Scope, [&] { ++reports; });
    EXPECT_EQ(reports, 1);

    Bus().Send(AdLoaded{Footer});
    Bus().Send(AdPaid{.MicroDollars = 1});
    EXPECT_EQ(stats.GetLoadedAdCount(Footer), 1);
    EXPECT_GT(stats.CumulativeLtv(), 0) << "The sum has wrapped round.";
}

TEST_F(AdsStatsTest, AnOlderFileGoesBeforeAnOlderRecordAndBothAreRemoved) {
    // The file holds parallel lists: key 0 with value 7 becomes Interstitial 7, and key 2 with
    // value 3 becomes Mrec 3. The 99 in the record below loses to the file, while the desired
    // counts have no file and come from their record, with Banner renamed to Footer and
    // RewardedVideo to Rewarded.
    Files::WriteDurably(File("impressionsData.json"), R"({"keys":[0,2],"values":[7,3]})");
    DataCache::SaveString("impressions_data", R"({"Banner":99})");
    DataCache::SaveString("desired_impressions_data", R"({"RewardedVideo":4,"Banner":1})");
    Launch();

    EXPECT_EQ(DataCache::LoadString("impressions_data_v3"), R"({"Interstitial":7,"Mrec":3})");
    EXPECT_EQ(DataCache::LoadString("desired_impressions_data_v3"), R"({"Rewarded":4,"Footer":1})");
    EXPECT_FALSE(std::filesystem::exists(File("impressionsData.json")));
    EXPECT_FALSE(DataCache::HasData("impressions_data") || DataCache::HasData("desired_impressions_data"));
}

TEST_F(AdsStatsTest, AMigrationThatKeepsFailingEmptiesNoCounter) {
    Files::WriteDurably(File("desiredImpressionsData.json"), R"({"keys":[0],"values":[7]})");
    // Two keys with one value cannot be paired, so this half of the migration fails on both
    // launches, while the desired count of 7 is still taken over.
    Files::WriteDurably(File("impressionsData.json"), R"({"keys":[0,1],"values":[7]})");
    Launch();
    Bus().Send(DesiredImpression{Interstitial});

    // 7 from the file and 1 from the message make 8. The second attempt must not put the old 7
    // back over it.
    EXPECT_EQ(Launch().GetDesiredImpressionsOfAdType(Interstitial), 8);
    EXPECT_THAT(
        TakeLog(LogLevel::Exception),
        testing::AllOf(SizeIs(2), testing::Each(testing::HasSubstr("There are 2 keys and 1 values"))));
    EXPECT_TRUE(std::filesystem::exists(File("impressionsData.json")));
    // Without a stored version the next launch tries the migration again, which is why the
    // unreadable file has to stay.
    EXPECT_FALSE(DataCache::HasData("AdsStatsVersion"));
}

TEST_F(AdsStatsTest, TheNativeIosCountersAreTakenOverOnce) {
    struct : sdk::QvAdsStatsBridge {
        std::int64_t GetCumulativeLtv() const override { return 900; }
        int GetRewardedDesiredImpressions() const override { return 4; }
        int GetRewardedImpressions() const override { return 3; }
    } nativeStore;
    IosConfiguration ios;
    ios.IsMigrationEnabled = true;
    Configure(ios);
    ModuleDeclaration migrator = DeclareAdsStatsMigrator();
    // Widens the declaration to all platforms, so that the migrator also starts where the test
    // runs.
    migrator.Attribute.Platform = PlatformConfigurations::All;

    // The native store offers 900 on both launches. The payment of 1 after the first makes 901,
    // which a second takeover would replace or add to. The rewarded ratio is 3 / 4 on both
    // launches.
    for (const std::int64_t expectedLtv : {900, 901}) {
        Relaunch();
        sdk::Install<sdk::QvAdsStatsBridge>(nativeStore);
        StartModules({DeclareAdsStats(), migrator});
        EXPECT_EQ(Started<AdsStats>().CumulativeLtv(), expectedLtv);
        EXPECT_EQ(Started<AdsStats>().GetSuccessShowRatioOfAdType(Rewarded), 0.75F);
        Bus().Send(AdPaid{.MicroDollars = 1});
    }
}

}  // namespace
}  // namespace zezavedi::test
