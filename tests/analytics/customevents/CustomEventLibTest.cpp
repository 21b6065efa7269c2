/*
 * Exercises the library that counts launches, days, rounds and play time, and fires a named
 * analytics event once a rule from the remote config holds. Tests offer rules first, then launch,
 * relaunch, advance time or send messages, and read the names that went out to Firebase. Counters
 * and fired names are stored between launches, so later launches in a test build on earlier ones.
 * Play time gets the closest look, with long frames, sleep on a still screen and lost focus.
 */
#include "ads/stats/AdsStats.h"
#include "analytics/DebugPages.h"
#include "analytics/customevents/CustomEventsTest.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/storage/DataCache.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using namespace analytics;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A rule that holds from that value of the metric on.
std::string From(std::string_view name, std::string_view metric, double value) {
    // Conditions is a list of alternatives, each a list whose entries must all hold; this rule has
    // one of each. The empty Limit has to be there, as a rule without one never fires. Doubled
    // braces are how fmt writes a single one.
    return fmt::format(R"({{"Name":"{}","Limit":{{}},"Conditions":[[{{"Metric":"{}","MinValue":{}}}]]}})",
                       name, metric, value);
}

class CustomEventLibTest : public CustomEventsTest {
protected:
    // Only changes what the config holds, so the rules count from the next launch or fetch. They
    // are joined as raw text, which lets a test put in null or incomplete ones.
    void Offer(const std::vector<std::string>& rules, bool withLtv = false) {
        Remote.Values["custom_events_config"] =
            fmt::format(R"({{"ShouldSendLtvParam":{},"Conditions":[{}]}})", withLtv, fmt::join(rules, ","));
    }

    /// The names reported to Firebase in this launch.
    std::vector<std::string> Reported() {
        std::vector<std::string> names;
        // The listener writes to a local list, so it is tied to an owner that lives no longer than
        // this call.
        Owner reader;
        Bus().ReadHistoryAndListen<AnalyticsEvent>(reader, [&](const AnalyticsEvent& event) {
            // A fired rule also raises a second event for the other providers, so without this
            // check its name would be listed twice.
            if (event.IsFor(TargetProviders::Firebase)) {
                names.push_back(event.EventId);
            }
        });
        return names;
    }
};

TEST_F(CustomEventLibTest, CountsEveryLaunchAndEveryNewDateEvenAYearToTheDayLater) {
    EXPECT_EQ(Launch().TotalDailySessions(), 1);
    EXPECT_EQ(CustomEventLib::GetStoredVersion(), 1);
    EXPECT_EQ(LaunchAgain(1h).TotalDailySessions(), 1);
    EXPECT_EQ(LaunchAgain(24h).TotalDailySessions(), 2);

    // 365 days on, the date can have the same day and month as the launch before, so a comparison
    // that leaves out the year would miss the new day. The times add up to 366 days and one hour,
    // which gives 366.
    const CustomEventLib& library = LaunchAgain(365 * 24h);
    EXPECT_EQ(library.TotalDailySessions(), 3);
    EXPECT_EQ(library.NumSessionsPlayedSinceInstallation(), 4);
    EXPECT_EQ(library.NumDaysSinceInstallation(), 366);
}

TEST_F(CustomEventLibTest, AStartedRoundRaisesEndGameAndAFinishedOneStartGame) {
    Launch();
    Bus().Send(RoundStarted{});
    Bus().Send(RoundFinished{});
    Bus().Send(RoundStarted{});
    const CustomEventLib& library = LaunchAgain();
    // The names are crossed: two started rounds count as EndGame 2 and the one finished round as
    // StartGame 1. Reading them after a relaunch shows they were stored.
    EXPECT_EQ(library.TotalEndGame(), 2);
    EXPECT_EQ(library.TotalStartGame(), 1);
}

TEST_F(CustomEventLibTest, PlayTimeNeedsTheFocusAndFiresRulesOnlyAtTheMinutesCheck) {
    Offer({From("one_minute", "MinutesPlayed", 1)});
    CustomEventLib& library = Launch();
    const auto seconds = [&] { return library.Data.CountOf(CustomEventTrigger::SecondsPlayed); };
    Advance(3.5);
    TheEngine->RunFrame(30);
    // Seconds are added in steps of five. 3.5 plus 1 for the long frame makes 4.5, so nothing is
    // counted yet, and one more second makes 5.5 and counts 5.
    EXPECT_EQ(seconds(), 0) << "a long frame counts as one second";
    Advance(1);
    EXPECT_EQ(seconds(), 5);

    library.IncreasePlaytime(60);
    TheEngine->EnterBackground();
    Advance(30);
    // 5 plus the 60 added by hand; the 30 seconds in the background add nothing.
    EXPECT_EQ(seconds(), 65);
    TheEngine->EnterForeground();
    Advance(50);
    // The counter is already past a minute, but the rules are not looked at when it grows. 5.5 +
    // 50 = 55.5 seconds have run with the focus, and the next 10 bring the check.
    EXPECT_THAT(Reported(), IsEmpty());
    Advance(10);
    EXPECT_THAT(Reported(), ElementsAre("one_minute"));
}

TEST_F(CustomEventLibTest, TimeSleptOnAStillScreenCountsInFullAndTheRestOfAFrameUpToASecond) {
    struct Case {
        double FrameSeconds;
        double SleptSeconds;
        std::int64_t Counted;
    };
    // Sleep counts in full and the waking rest up to one second, then the sum is cut to a multiple
    // of five. 30 with 9.5 slept gives 9.5 + 1 = 10.5, so 10; 7 with 6.5 slept gives 6.5 + 0.5 =
    // 7, so 5.
    for (const Case& test : {Case{12, 12, 10}, Case{12, 0, 0}, Case{30, 9.5, 10}, Case{7, 6.5, 5}}) {
        SCOPED_TRACE(fmt::format("a frame of {} s that slept {} s", test.FrameSeconds, test.SleptSeconds));
        // Each case has a launch of its own, so a remainder below five seconds does not run into
        // the next. The counter itself is stored, hence the difference from before.
        CustomEventLib& library = LaunchAgain();
        const auto seconds = [&] { return library.Data.CountOf(CustomEventTrigger::SecondsPlayed); };
        const std::int64_t before = seconds();
        TheEngine->RunFrame(test.FrameSeconds, test.SleptSeconds);
        RunFrames(3);
        EXPECT_EQ(seconds() - before, test.Counted);
    }
}

TEST_F(CustomEventLibTest, AStillScreenWithTheFocusCountsEveryFiveSecondsOfIt) {
    for (const auto& [still, counted] : {std::pair{72.0, 70}, std::pair{231.0, 230}, std::pair{4.5, 0}}) {
        SCOPED_TRACE(fmt::format("{} s still", still));
        CustomEventLib& library = LaunchAgain();
        const auto seconds = [&] { return library.Data.CountOf(CustomEventTrigger::SecondsPlayed); };
        const std::int64_t before = seconds();
        RunStill(still);
        EXPECT_EQ(seconds() - before, counted);
    }
}

TEST_F(CustomEventLibTest, ARuleHoldsWithinItsBounds) {
    CustomEventLib& library = Launch();
    // The minimum belongs to the range and the maximum does not: 2 to 5 takes 2 and 4 but not 5. A
    // minimum of 0 sets no lower bound, so even -3 holds, and a maximum of 0 or -1 sets no upper
    // one. A minimum of -1 does bind, so -2 fails.
    const std::tuple<float, float, int, bool> cases[] = {
        {2, 5, 1, false}, {2, 5, 2, true},  {2, 5, 4, true},  {2, 5, 5, false},  {0, 5, -3, true},
        {0, 5, 5, false}, {3, 0, 99, true}, {3, 0, 2, false}, {-1, -1, 0, true}, {-1, -1, -2, false}};
    for (const auto& [min, max, launches, holds] : cases) {
        library.Data.Events[CustomEventTrigger::StartSession] = launches;
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((Rule{Metric::Launches, min, max}.Holds(library)), holds)
            << launches << " between " << min << " and " << max;
    }
}

TEST_F(CustomEventLibTest, OnlyAWholeRuleWithItsLimitAndOneAlternativeFires) {
    // An empty alternative holds, so most of these fail for one flaw alone: no name, no limit or
    // no conditions. In over_limit the single launch already reaches the excluded maximum of 1,
    // and half fails because both its entries must hold. The last rule fires through its second,
    // empty alternative.
    Offer(
        {"null", R"({"Limit":{},"Conditions":[[]]})", R"({"Name":"no_limit","Conditions":[[]]})",
         R"({"Name":"no_conditions","Limit":{}})", R"({"Name":null,"Limit":null,"Conditions":null})",
         R"({"Name":"nulls","Limit":{},"Conditions":[null,[null]]})",
         R"({"Name":"over_limit","Limit":{"Metric":"Launches","MaxValue":1,"MinValue":1},"Conditions":[[]]})",
         R"({"Name":"half","Limit":{},"Conditions":[[{},{"MinValue":9}]]})",
         R"({"Name":"unknown_metric","Limit":{},"Conditions":[[{"Metric":42,"MinValue":0}]]})",
         R"({"Name":"second_way","Limit":{},"Conditions":[[{"MinValue":9}],[]]})"});
    Launch();
    EXPECT_THAT(Reported(), ElementsAre("second_way"));
}

TEST_F(CustomEventLibTest, ANameFiresOnceInTheLifeOfTheInstallation) {
    const std::string longest(40, 'a');
    // The repeated rule fires once. A name of 40 characters goes out whole, while one of 41 is cut
    // to 39.
    Offer({From("third", "Launches", 3), From("third", "Launches", 3), From(longest, "Launches", 3),
           From(std::string(41, 'b'), "Launches", 3)});
    Launch();
    LaunchAgain();
    EXPECT_THAT(Reported(), IsEmpty());
    LaunchAgain();
    EXPECT_THAT(Reported(), ElementsAre("third", longest, std::string(39, 'b')));

    LaunchAgain();
    // This is the fourth launch, so both rules hold, but third has already fired in an earlier
    // one. Names are compared with regard to case, which makes Third a new one.
    Offer({From("third", "Launches", 1), From("Third", "Launches", 1)});
    Remote.Fetch({});
    EXPECT_THAT(Reported(), ElementsAre("Third"));
}

TEST_F(CustomEventLibTest, OnlyFirebaseIsToldTheRevenueAndAFailingListenerStopsNoOtherRule) {
    Offer({From("broken", "AdRevenue", 0.0005), From("paid", "AdRevenue", 0.0005),
           From("rich", "AdRevenue", 1)},
          true);
    CustomEventLib& library = Launch();
    // This listener has to be registered before the collecting one: its throw then ends the
    // delivery of broken, and only the two events of paid are collected.
    Bus().Listen<AnalyticsEvent>(Scope, [](const AnalyticsEvent& event) {
        if (event.EventId == "broken") {
            throw std::runtime_error("Refused");
        }
    });
    const auto& events = Collect<AnalyticsEvent>();
    // 750 micro-dollars are 0.00075 dollars for the metric, above 0.0005 and below 1, so rich
    // stays silent. The value sent to Firebase remains the unconverted 750.
    Started<ads::AdsStats>().SetCumulativeLtv(750);
    library.CheckTriggers();

    ASSERT_EQ(events.size(), 2U);
    EXPECT_THAT(events[0].Parameters, ElementsAre(QvParameter("value", 750), QvParameter("currency", "USD")));
    EXPECT_EQ(events[1].TargetProviders, TargetProviders::Facebook | TargetProviders::AppsFlyer);
    EXPECT_THAT(events[1].Parameters, IsEmpty());
    // A name counts as fired even if a listener failed on it, so broken is not tried again.
    EXPECT_THAT(library.Data.TriggeredConditions, ElementsAre("broken", "paid"));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("[CEL] F. e broken"));
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre(HasSubstr("Refused")));
}

TEST_F(CustomEventLibTest, ADamagedRecordKeepsWhatCanBeReadAndSendsWhatWasPending) {
    // Only the date is unreadable, which gives 0 days since installation. The 7 sessions become 8
    // with this launch, and the waiting name is sent and moves to the fired ones.
    DataCache::SaveString(CustomEventsLib::DataKey,
                          R"({"WaitingToBeSentEvents":["left"],"TriggeredConditions":["old"],)"
                          R"("Events":{"StartSession":7},"InstalationDate":"some day"})");
    const CustomEventLib& repaired = Launch();
    EXPECT_EQ(repaired.NumSessionsPlayedSinceInstallation(), 8);
    EXPECT_EQ(repaired.NumDaysSinceInstallation(), 0);
    EXPECT_THAT(repaired.Data.TriggeredConditions, ElementsAre("old", "left"));
    EXPECT_THAT(Reported(), ElementsAre("left"));

    DataCache::SaveString(CustomEventsLib::DataKey, "{{{");
    // Nothing can be read from this record, so counting starts over with the current launch.
    EXPECT_EQ(LaunchAgain().NumSessionsPlayedSinceInstallation(), 1);
}

TEST_F(CustomEventLibTest, TheDebugPageRaisesCountersAndShowsTheRules) {
    Offer({From("ten_minutes", "MinutesPlayed", 10), From("veteran", "Launches", 99)});
    Launch();
    const PageTester page(DeclareCustomEventLibDebugMenu());
    page.Press("Add 600 SecondsPlayed");
    // 600 seconds are the ten minutes the rule asks for, but adding seconds does not check the
    // rules, so none has fired yet. Adding an Interstitial does check them.
    EXPECT_EQ(page.Value("Status"), "Events 2\nTriggered 0\nPending 0");
    page.Press("Add Interstitial");
    EXPECT_EQ(page.Value("Events"), "ten_minutes Triggered\nveteran Not Triggered");
    EXPECT_THAT(page.Value("Data"), HasSubstr("SecondsPlayed 600\nInterstitial 1\n"));
    page.Press("Clear Data");
    EXPECT_EQ(page.Value("Events"), "veteran Not Triggered");
    EXPECT_FALSE(page.Has("Force Migration"));
}

}  // namespace
}  // namespace zezavedi::test
