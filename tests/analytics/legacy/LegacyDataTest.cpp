// What earlier editions stored, on its way into the custom events library.
#include "analytics/customevents/CustomEventsTest.h"
#include "analytics/legacy/Converter.h"
#include "analytics/legacy/OldQVCustomEvents.h"
#include "analytics/legacy/ios/CustomEventsIosMigrator.h"
#include "analytics/legacy/ios/IosMigrationUtility.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::test {
namespace {

using namespace analytics;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr std::string_view InstallDateKey = "PrefsTimeDayInstallationCustomEvents";

// The constructor lays down the old stores before anything is launched, so each test begins with
// data that waits for its conversion.
class ConverterTest : public CustomEventsTest {
protected:
    ConverterTest() {
        Preferences::SetString(InstallDateKey, "09/17/2019 15:52:39");
        // Keys and values belong together by position: counter 4 holds 600, counter 0 holds 3.
        // Counter 9 has no place in the converted record and is dropped.
        Files::WriteDurably(Converter::PathSerializationEvents(), R"({"keys":[4,0,9],"values":[600,3,1]})");
        Files::WriteDurably(Converter::PathSerializationConditions(), R"({
            "keys": [{"name": "Won", "limit": {"metric": 6, "minValue": -1.0, "maxValue": 8.0},
                      "conditions": [{"values": [{"metric": 2, "minValue": 3.0, "maxValue": -1.0}]}]},
                     {"name": "won"}, {"name": "won"}, null, {"name": "waiting"}],
            "values": [false, true, true, true, false]})");
    }
};

TEST_F(ConverterTest, TakesOverTheCountersTheDatesAndTheRulesThatFired) {
    ASSERT_TRUE(Converter::HasToBeConverted());
    // An empty result would make value() throw and so end the test here.
    const CustomEventsLib::Data data = Converter::ConvertToTheLatestVersion().value();
    // Two rules named won have fired but are listed once, and the null key adds nothing although
    // its value is true.
    EXPECT_THAT(data.TriggeredConditions, ElementsAre("won"));
    EXPECT_THAT(data.Events, ElementsAre(Pair(CustomEventTrigger::SecondsPlayed, 600),
                                         Pair(CustomEventTrigger::EndGame, 3)));
    EXPECT_EQ(data.InstalationDate, DateTime(2019, 9, 17, 15, 52, 39));
    // The old stores hold no time for the daily session, so the conversion enters the current one.
    EXPECT_EQ(data.DailySessionTimeStamp, DateTime::UtcNow());

    const auto rules = Converter::ConvertConditions();
    // Five stored keys, one of them null and one repeated, leave three rules.
    ASSERT_EQ(rules.size(), 3U);
    const auto& [won, hasFired] = rules.front();
    // This is the rule stored as Won, as its limit shows. Its own value is false, yet it counts as
    // fired, because won, the same name but for its case, was stored with true.
    EXPECT_TRUE(hasFired);
    EXPECT_EQ(won.Limit->Metric, Metric::DaysAfterInstall);
    EXPECT_EQ(won.Conditions.at(0)->at(0)->MinValue, 3);

    Converter::ClearObsoletData();
    EXPECT_EQ(Converter::GetVersion(), std::nullopt);
    EXPECT_THAT(Converter::ConvertConditions(), IsEmpty());
}

TEST_F(ConverterTest, ADamagedFileCountsAsEmptyAndADamagedDateEndsTheConversion) {
    // Two keys against one value make the whole file count as empty; the pair that would fit is
    // not rescued.
    Files::WriteDurably(Converter::PathSerializationEvents(), R"({"keys":[4,0],"values":[600]})");
    Files::WriteDurably(Converter::PathSerializationConditions(), "{");
    EXPECT_THAT(Converter::ConvertToTheLatestVersion().value().Events, IsEmpty());

    // Without a readable date there is no result at all. The damaged files were logged as errors,
    // so the date accounts for the single exception.
    Preferences::SetString(InstallDateKey, "yesterday");
    EXPECT_FALSE(Converter::ConvertToTheLatestVersion());
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::Contains("Could not load Event File"));
    EXPECT_EQ(TakeLog(LogLevel::Exception).size(), 1U);
}

TEST_F(ConverterTest, AConditionsFileThatCannotBeReadStopsTheConversionButGivesNoRules) {
    std::filesystem::remove(Converter::PathSerializationConditions());
    // A directory in the place of the file makes the reading itself fail, unlike a file with
    // broken content, which merely counts as empty.
    create_directory(Converter::PathSerializationConditions());
    EXPECT_FALSE(Converter::ConvertToTheLatestVersion());
    EXPECT_EQ(TakeLog(LogLevel::Exception).size(), 1U);
    EXPECT_THAT(Converter::ConvertConditions(), IsEmpty());
}

TEST_F(ConverterTest, NothingIsConvertedOnceTheLibraryHasStoredItsRecord) {
    // The old stores are still laid down by the constructor; what ends the need for a conversion
    // is the record that the library stores when it launches.
    Launch();
    EXPECT_FALSE(Converter::HasToBeConverted());
    EXPECT_FALSE(Converter::ConvertToTheLatestVersion());
}

TEST(FormerRulesTest, AreWrittenAsTheyWereReadAndHoldWithinTheirLimit) {
    using namespace OldQVCustomEvents;
    const std::string counters = R"({"keys":[4,0],"values":[600,3]})";
    const std::string conditions =
        R"({"keys":[{"name":"third","conditions":[{"values":[{"metric":2,"minValue":3.0,"maxValue":-1.0}]}],)"
        R"("limit":{"metric":6,"minValue":-1.0,"maxValue":8.0}}],"values":[true]})";
    // The text has to come back character for character, including the order of the members and
    // the form of numbers such as 3.0.
    EXPECT_EQ(WriteCounters(ReadCounters(counters)), counters);
    EXPECT_EQ(WriteConditions(ReadConditions(conditions)), conditions);
    // A counter given twice is an error; neither value wins.
    EXPECT_ANY_THROW(ReadCounters(R"({"keys":[4,4],"values":[1,2]})"));

    const QVComposedRule rule = ReadConditions(conditions).at(0).first;
    // The rule asks for at least 3 launches, its maximum of -1 setting no upper bound, and its
    // limit for fewer than 8 days. So 3 launches hold on day 7 but no longer on day 8, and 2
    // launches are too few.
    const auto holds = [&](float launches, float days) {
        return rule.Holds([=](QVMetric metric) { return metric == QVMetric::LAUNCHES ? launches : days; });
    };
    EXPECT_TRUE(holds(3, 7));
    EXPECT_FALSE(holds(2, 7));
    EXPECT_FALSE(holds(3, 8));
}

using IosMigrationTest = CustomEventsTest;

TEST_F(IosMigrationTest, AddsTheNativeStatisticsOnce) {
    CustomEventLib& library = Launch();
    CustomEventsIosMigrator::Initialize(library);
    CustomEventsIosMigrator& migrator = *CustomEventsIosMigrator::Instance();
    // A call that finds no native store does not count as the migration, so the later one can
    // still do it.
    migrator.Migrate(false, false);
    EXPECT_FALSE(migrator.HasMigrated()) << "Android has no such store";

    MockiOSPrefsSystem::Data native = IosMigrationUtility::GetData();
    native.Integers["QVApStmpk"] = 3;
    // The store has to be in place before the next Migrate. Of the two calls that follow, the
    // second must add nothing, or the totals below would be doubled.
    ABaseIosMigrator::PreferencesSystem() = std::make_unique<MockiOSPrefsSystem>(native);
    migrator.Migrate(false, false);
    migrator.Migrate(false, false);
    EXPECT_EQ(library.NumSessionsPlayedSinceInstallation(), 2);
    EXPECT_EQ(library.TotalDailySessions(), 1);
    EXPECT_EQ(library.TotalMinutesPlayed(), 3);
    EXPECT_EQ(library.Data.InstalationDate, DateTime(2019, 9, 17, 15, 52, 39));
    EXPECT_EQ(library.Data.DailySessionTimeStamp, DateTime(2019, 9, 18));

    // With both arguments true the migration runs again and adds to what is there: 3 minutes
    // become 6.
    migrator.Migrate(true, true);
    EXPECT_EQ(library.TotalMinutesPlayed(), 6);
    EXPECT_THAT(migrator.GetStateString(), testing::HasSubstr("QVApStmpk: False"));
    // The relaunch shows that the migrated conditions were stored, not just held by the running
    // library.
    EXPECT_EQ(LaunchAgain().Data.TriggeredConditions, native.CustomEventsValues);
}

}  // namespace
}  // namespace zezavedi::test
