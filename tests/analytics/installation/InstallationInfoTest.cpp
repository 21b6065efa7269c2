/*
 * Launches one app version after another over the same stored data, and checks how each launch is
 * classed and what is kept of the earlier ones. Run sets the version, relaunches and then gathers
 * what the start has reported, reading the bus's history because those messages were sent before
 * it could listen. Its result joins the launch type and the first installed version in one text,
 * while Failures holds the exceptions of the latest Run. Some tests write damaged values straight
 * into the storage between two runs.
 */
#include "analytics/DebugPages.h"
#include "analytics/customevents/CustomEventsTest.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/installation/IInstallationInfo.h"
#include "core/bus/Messages.h"
#include "core/storage/DataCache.h"
#include "core/util/time/TimeHelper.h"
#include "engine/platform/Preferences.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using namespace analytics;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view VersionKey = "inst_info_installed_version";
constexpr std::string_view VersionsKey = "inst_info_version_history";
// This list runs parallel to the version history: the entry at a position is the time at which the
// version at the same position first ran. Lists of different length are reported as a failure.
constexpr std::string_view FirstRunsKey = "inst_info_first_run_history";

class InstallationInfoTest : public CustomEventsTest {
protected:
    /// Launches that version, and tells what it reports.
    std::string Run(std::string version) {
        Settings.Application.Version = std::move(version);
        LaunchAgain();
        std::string report;
        // The listeners below are registered to this local and write into report by reference.
        // Declared after report, it is destroyed before it.
        Owner reader;
        Failures.clear();
        // This assigns the text while the property below appends to it, so the key has to be read
        // first; in the other order it would wipe the property out.
        Bus().InvokeOrListen<CustomKey>(reader,
                                        [&](const CustomKey& key) { report = key.Key + "=" + key.Value; });
        Bus().InvokeOrListen<UserProperty>(reader, [&](const UserProperty& property) {
            report += " " + property.Name + "=" + property.Value;
        });
        Bus().ReadHistoryAndListen<LogException>(
            reader, [&](const LogException& failure) { Failures.push_back(MessageOf(failure.Exception)); });
        return report;
    }

    static IInstallationInfo& Info() { return Started<IInstallationInfo>(); }

    std::vector<std::string> Failures;
};

TEST_F(InstallationInfoTest, TellsFirstLaunchesUpdatesAndDowngradesApart) {
    // Versions are compared number by number, so 1.10.0 is above 1.4.0, which a comparison of the
    // texts would get wrong. 1.4 and 1.4.0 count as different versions. A normal launch leaves the
    // previous version as it was, 0.0 when there is none.
    const std::tuple<const char*, const char*, const char*> launches[] = {{"1.4", "FirstLaunch", "0.0"},
                                                                          {"1.4", "Normal", "0.0"},
                                                                          {"1.4.0", "Updated", "1.4"},
                                                                          {"1.10.0", "Updated", "1.4.0"},
                                                                          {"1.4.0", "Downgraded", "1.10.0"}};
    for (const auto& [version, type, previous] : launches) {
        EXPECT_EQ(Run(version), fmt::format("qv-launch={} first_install_version=1.4", type));
        EXPECT_EQ(Info().PreviousVersion().ToString(), previous);
        EXPECT_THAT(Failures, IsEmpty());
    }
    // Five launches leave four entries: the normal one adds nothing, and the downgrade enters
    // 1.4.0 a second time.
    EXPECT_EQ(DataCache::LoadString(VersionsKey), R"(["1.4","1.4.0","1.10.0","1.4.0"])");
}

TEST_F(InstallationInfoTest, AnInstallationOlderThanTheHistoryKeepsItsDate) {
    const DateTime installed(2020, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    // A record of the custom events library without any version history marks an older
    // installation. It is entered as version 0.0.1 with the recorded date, so the launch counts as
    // an update.
    DataCache::SaveData(CustomEventsLib::DataKey, CustomEventsLib::Data{.InstalationDate = installed});
    EXPECT_EQ(Run("1.4.2"), "qv-launch=Updated first_install_version=0.0.1");
    EXPECT_EQ(Info().FirstInstallationDateTime(), installed);
    // 1577934245 is 2 January 2020, 03:04:05 UTC, in Unix seconds.
    EXPECT_EQ(DataCache::LoadString(FirstRunsKey),
              fmt::format("[1577934245,{}]", TimeHelper::ToUnixTime(DateTime::UtcNow())));

    const PageTester page(DeclareInstallationInfoDebugPage());
    EXPECT_EQ(page.Value("Previous Version"), "0.0.1");
    EXPECT_THAT(page.Value("Installation History"),
                HasSubstr("#1. v0.0.1 at 01/02/2020 03:04:05\n#2. v1.4.2 at "));
}

TEST_F(InstallationInfoTest, TheCrashLogFollowsEachListFromItsLoadingToItsCheck) {
    Run("1.0");
    Run("1.1");
    std::vector<std::string> lines;
    Owner reader;
    Bus().ReadHistoryAndListen<LogCrashlytics>(
        reader, [&](const LogCrashlytics& line) { lines.push_back(line.Message); });
    // The lines are those of the second launch alone: it loads one version, stores two, and then
    // loads both lists again to check them.
    EXPECT_THAT(lines,
                ElementsAre("Cel init", R"(Loaded VersionHistory: `["1.0"]` | hasKey: True)",
                            R"(Serialized VersionHistory `["1.0","1.1"]`, count of 2)",
                            StartsWith("Loaded FirstRunHistory: `["),
                            StartsWith("Serialized FirstRunHistory `["), StartsWith("Loaded VersionHistory"),
                            StartsWith("Loaded FirstRunHistory"), "InstallationInfo Provider initialized.",
                            StartsWith("Launch Type: Updated\n\n#1. v1.0 at ")));
}

TEST_F(InstallationInfoTest, ADamagedVersionIsReportedOnceAndLosesNoHistory) {
    Run("1.0");
    DataCache::SaveString(VersionKey, "one");
    // The stored version cannot be parsed, but the history still ends with 1.0, so the launch is
    // an update. The next run reports nothing, since a readable version has been stored again.
    EXPECT_EQ(Run("1.1"), "qv-launch=Updated first_install_version=1.0");
    EXPECT_THAT(Failures, ElementsAre(HasSubstr("not a version")));
    EXPECT_EQ(Run("1.1"), "qv-launch=Normal first_install_version=1.0");
    EXPECT_THAT(Failures, IsEmpty());
}

TEST_F(InstallationInfoTest, ADamagedListCountsAsEmpty) {
    Run("1.0");
    // The number fits into 64 bits but, as Unix seconds, lies far beyond the year 9999. The list
    // then counts as empty, so one version stands against no date: that is the second failure, and
    // the installation date falls back to the epoch.
    DataCache::SaveString(FirstRunsKey, "[99999999999999999]");
    EXPECT_EQ(Run("1.0"), "qv-launch=Normal first_install_version=1.0");
    EXPECT_THAT(Failures, ElementsAre(testing::_, "Version and FirstRun history lengths do not match"));
    EXPECT_EQ(Info().FirstInstallationDateTime(), DateTime::UnixEpoch());

    // Written past DataCache, so that the stored text itself cannot be decoded. With no version
    // left, the first installed one is not reported.
    Preferences::SetString(VersionsKey, "not Base64!");
    EXPECT_EQ(Run("1.0"), "qv-launch=Normal");
    EXPECT_EQ(Failures.size(), 1U);
}

}  // namespace
}  // namespace zezavedi::test
