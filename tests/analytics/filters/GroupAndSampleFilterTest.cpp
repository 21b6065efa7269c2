/*
 * Checks which messages are held back: sampled ones, by measuring the configured rate against a
 * threshold of the device, and those of a group that the configuration ignores. Both settings sit
 * in the one analytics_config value, which a test either puts in place before Start or brings in
 * later with Fetch. The filter is asked directly, without sending the message, while the sampling
 * state is read back from the bus as a user property.
 */
#include <cmath>

#include "analytics/Modules.h"
#include "analytics/filters/GroupAndSampleFilter.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/AttributionMessages.h"
#include "engine/platform/Preferences.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {
namespace {

using namespace analytics;

class GroupAndSampleFilterTest : public ModuleTest {
protected:
    const GroupAndSampleFilter& Start() {
        StartModules({Given<IRemoteConfig>(Config), DeclareGroupAndSampleFilter(), DeclareGroupFiltering(),
                      DeclareSampleFiltering()});
        return Started<GroupAndSampleFilter>();
    }

    FakeRemoteConfig Config;
};

TEST_F(GroupAndSampleFilterTest, OnlySampledMessagesNeedTheRateToReachTheDevicesThreshold) {
    const GroupAndSampleFilter& filter = Start();
    const struct {
        const char* Rate;
        float Threshold;
        // The bounds matter here: a rate of 0.5 reaches a threshold of 0.5 but not 0.501, and a
        // rate of 0 takes no device in, not even one whose threshold is 0.
        bool IsInSample;
    } cases[] = {{"0.5", 0.5F, true}, {"0.5", 0.501F, false}, {"0", 0, false}, {"1", 1, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.Rate << " against " << expected.Threshold);
        Started<SampleFiltering>().SetDeviceSamplingThreshold(expected.Threshold);
        Config.Fetch({{"analytics_config", std::string(R"({"SampleRate":)") + expected.Rate + "}"}});

        // Filtering out is the opposite of being in the sample, hence the inequality.
        // RoundFinished counts as sampled without carrying a flag.
        EXPECT_NE(filter.ShouldFilterOut(AnalyticsEvent("sampled", true, "")), expected.IsInSample);
        EXPECT_NE(filter.ShouldFilterOut(RoundFinished()), expected.IsInSample);
        EXPECT_FALSE(filter.ShouldFilterOut(AnalyticsEvent("plain")));
        EXPECT_FALSE(filter.ShouldFilterOut(UserProperty()));
        const UserProperty reported = Bus().TryGetLastMessage<UserProperty>().value();
        EXPECT_EQ(reported.Name, "analytics_sampling");
        EXPECT_EQ(reported.Value, expected.IsInSample ? "True" : "False");
    }
}

TEST_F(GroupAndSampleFilterTest, AnIgnoredGroupIsDroppedByItsExactName) {
    // The empty name in the list must not catch events that have no group, as the last expectation
    // below shows.
    Config.Values["analytics_config"] = R"({"IgnoreGroups":["ads",""]})";
    const GroupAndSampleFilter& filter = Start();

    EXPECT_TRUE(filter.ShouldFilterOut(AnalyticsEvent("event", false, "ads")));
    EXPECT_TRUE(filter.ShouldFilterOut(CrossPromoStoreEvent{.GroupId = "ads"}));
    EXPECT_FALSE(filter.ShouldFilterOut(AnalyticsEvent("event", false, "Ads")));
    EXPECT_FALSE(filter.ShouldFilterOut(AnalyticsEvent("event", false, "")));

    // A null list replaces the earlier one and ignores nothing.
    Config.Fetch({{"analytics_config", R"({"IgnoreGroups":null})"}});
    EXPECT_FALSE(filter.ShouldFilterOut(AnalyticsEvent("event", false, "ads")));
}

TEST_F(GroupAndSampleFilterTest, TheThresholdIsDrawnOnceToThreeDecimals) {
    Start();
    const float drawn = Started<SampleFiltering>().DeviceSamplingThreshold();
    EXPECT_EQ(drawn, std::round(drawn * 1000) / 1000);
    // The fallback of -1 would show that the drawn threshold had not been stored.
    EXPECT_EQ(Preferences::GetFloat("analytics_sample_rate", -1), drawn);

    Preferences::SetFloat("analytics_sample_rate", 0.125F);
    // A second instance over the same preferences takes the stored value instead of drawing again.
    EXPECT_EQ(SampleFiltering(Config, Bus()).DeviceSamplingThreshold(), 0.125F);
}

}  // namespace
}  // namespace zezavedi::test
