/*
 * Checks what ads leave behind in analytics and crash reports. Ads are shown, or an AdPaid message
 * is sent directly, and the resulting AnalyticsEvent and CustomKey messages are read back from the
 * bus. Events are compared as text, with their order and parameters. The chosen mediation decides
 * which of the reports are made.
 */
#include <gmock/gmock.h>

#include "ads/AdsTest.h"
#include "ads/reports/AdsAnalytics.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/Mediator.h"
#include "core/config/IConfigurationManager.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

using AdsReportsTest = AdsTest;

// Writes one line per event with the group in brackets, so an event without a group shows "[]".
// Parameters keep their order, and a change of order therefore fails a test.
std::vector<std::string> Described(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : events) {
        std::string& line = lines.emplace_back(event.EventId + " [" + event.GroupId + "]");
        for (const QvParameter& parameter : event.Parameters) {
            line += " " + parameter.Id + "=" + parameter.ToString();
        }
    }
    return lines;
}

TEST_F(AdsReportsTest, APaidAdIsReportedFromItsOpeningToItsClose) {
    // A footer would report its own events among those of the rewarded ad.
    Configuration.ShowFooterOnInitialize = false;
    Launch("{}", R"({"mediation": {"revenueMicros": 12345, "adapterName": "Net"}})");
    const auto& events = Collect<AnalyticsEvent>();
    Ads().ShowRewarded({});
    Press("Finish");
    EXPECT_THAT(
        Described(events),
        ElementsAre("qv_ads [ads_rewarded] type=rewarded_video event=show screen=Default mode=Default",
                    "ad_impression [] ad_platform=Applovin ad_source=Net ad_unit_name=test-max-rewarded "
                    "ad_format=rewarded_video value=0.012345 currency=USD",
                    "qv_ads [ads_rewarded] type=rewarded_video event=impression screen=Default mode=Default",
                    "qv_ads [ads_rewarded] type=rewarded_video event=close screen=Default mode=Default"));
}

TEST_F(AdsReportsTest, TheMediationDecidesWhetherRevenueAndCrashKeysAreReported) {
    const struct {
        const char* Mediation;
        const char* Category;
        // An AdPaid message always yields the impression; a count of 2 means the revenue event is
        // sent as well.
        std::size_t Events;
        bool HasKeys;
    } cases[] = {
        {"Admob", "admob", 1, true}, {"Max", "max", 2, true}, {"PBMaxFloor", "pbmaxfloor", 2, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Mediation);
        Launch(fmt::format(R"({{"MediationType": "{}"}})", expected.Mediation));
        // The history runs through repeated keys, so the latest value stays. Asking for a key that
        // was never sent gives an empty string, as the last case expects.
        std::map<std::string, std::string> keys;
        for (const CustomKey& key : Bus().TryGetHistoryOf<CustomKey>()) {
            keys[key.Key] = key.Value;
        }
        EXPECT_EQ(keys["mediation_cat"], expected.Category);
        EXPECT_EQ(keys["qv-last-footer"], expected.HasKeys ? "TestAdapter" : "");
        EXPECT_EQ(keys["last_loaded_creative_mrec"], expected.HasKeys ? "test-mrec-1" : "");

        // Collecting starts after the launch, so only the events of the one payment below are
        // counted.
        const auto& events = Collect<AnalyticsEvent>();
        Bus().Send(AdPaid{.MicroDollars = 1});
        EXPECT_EQ(events.size(), expected.Events);
    }
}

TEST_F(AdsReportsTest, RevenueBeforeAMediationIsChosenCutsOffNoListener) {
    Create();
    // It was never started, so it has no mediation to offer when the payment arrives.
    ads::MediationManager unstarted(Bus(), Started<IConfigurationManager>(), Consent, Remote);
    // A bus of its own keeps the reporters of the launched modules out of the result.
    Mediator bus;
    const ads::AdsAnalytics analytics(bus, unstarted);
    bus.Send(AdPaid{.MicroDollars = 1});
    // The revenue event is left out, but the impression must still get through. The message names
    // no ad type, and the default is reported as a banner.
    EXPECT_THAT(Described(bus.TryGetHistoryOf<AnalyticsEvent>()),
                ElementsAre("qv_ads [ads] type=banner event=impression screen=Default mode=Default"));
}

}  // namespace
}  // namespace zezavedi::test
