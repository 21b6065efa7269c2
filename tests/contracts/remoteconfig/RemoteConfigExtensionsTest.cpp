/*
 * Checks how a record is read from remote configuration and when callbacks run relative to the
 * fetch. A fake configuration holds the raw texts and a status that the tests set by hand, and its
 * Fetch delivers new values to the waiting callbacks. The record's own initial values are what a
 * reader gets when there is no usable text.
 */
#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "support/EngineTest.h"
#include "support/FakeRemoteConfig.h"

namespace zezavedi::test {
namespace {

using namespace RemoteConfigExtensions;
using enum RemoteConfigStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Tuning : ARemoteConfigData {
    int Level = 1;
    std::vector<std::string> Tags{"default"};
};
ZZ_RECORD(Tuning, (ARemoteConfigData), (Level, Tags));

class RemoteConfigExtensionsTest : public EngineTest {
protected:
    FakeRemoteConfig Config;
};

TEST_F(RemoteConfigExtensionsTest, ReadsAValueOverTheDefaultsAndTellsWhetherThereWasOne) {
    // A missing key is an ordinary case: the defaults come back and nothing is logged.
    EXPECT_FALSE(Deserialize<Tuning>(Config, "key").WasFound);
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());

    Config.Values["key"] = R"({"Level":3})";
    const Tuning tuning = Deserialize<Tuning>(Config, "key");
    EXPECT_TRUE(tuning.WasFound);
    EXPECT_EQ(tuning.Level, 3);
    // The text names Level alone, so Tags keeps its default.
    EXPECT_THAT(tuning.Tags, ElementsAre("default"));

    // An explicit null differs from a missing field: it empties the list instead of keeping the
    // default.
    Config.Values["key"] = R"({"Tags":null})";
    EXPECT_THAT(Deserialize<Tuning>(Config, "key").Tags, IsEmpty());
}

TEST_F(RemoteConfigExtensionsTest, ABrokenValueYieldsUntouchedDefaultsAndAWarning) {
    // In the last text Level is valid and Tags is not. Level must still come out as 1, so a
    // half-read record is thrown away as a whole.
    for (const char* text : {"null", "nonsense", "[1]", R"({"Level":3,"Tags":7})"}) {
        SCOPED_TRACE(text);
        Config.Values["key"] = text;
        const Tuning tuning = Deserialize<Tuning>(Config, "key", "TAG");
        EXPECT_FALSE(tuning.WasFound);
        EXPECT_EQ(tuning.Level, 1);
        EXPECT_THAT(TakeLog(LogLevel::Warning),
                    ElementsAre(StartsWith("[TAG] Error deserializing RC value for key: ")));
        // Errors are taken without being compared, so they do not carry over into the next pass.
        TakeLog(LogLevel::Error);
    }
}

TEST_F(RemoteConfigExtensionsTest, TheOldFormWarnsOfAnEmptyValueAndLeavesWasFoundAlone) {
    EXPECT_FALSE(DeserializeOld<Tuning>(Config, "key", "TAG"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("[TAG] Key `key` not found or contents empty."));

    Config.Values["key"] = "{}";
    // A record does come back for this text, yet the flag stays false, so callers of the old form
    // have to test the optional instead.
    EXPECT_FALSE(DeserializeOld<Tuning>(Config, "key").value().WasFound);
}

TEST_F(RemoteConfigExtensionsTest, TheStatusDecidesWhoRunsNowAndWhoAfterTheFetch) {
    // A trace has a 1 for a call before the fetch ends, and a 2 for a call after it.
    const struct {
        RemoteConfigStatus Status;
        const char* AndHook;
        const char* OrHookAndWhenReady;
    } cases[] = {{Idle, "12", "2"},      {DefaultsSet, "12", "2"},    {Fetching, "1", "2"},
                 {Activating, "1", "2"}, {ActivationError, "1", "2"}, {Fetched, "1", "1"}};
    // Level is 1 by default and 2 once fetched, so the digits show both how often a callback ran
    // and when. From Idle, AndHook runs at once and again after the fetch, giving "12", while
    // OrHook waits and gives "2". While Fetching, AndHook runs only at once. After Fetched, all
    // three run at once and never again.
    for (const auto& expected : cases) {
        SCOPED_TRACE(EnumName(expected.Status));
        // A new configuration for each row keeps the hooks of earlier rows from running.
        FakeRemoteConfig config;
        config.CurrentStatus = expected.Status;
        std::string andHook;
        std::string orHook;
        std::string whenReady;
        ExecuteAndHook<Tuning>(config, Scope, "key",
                               [&](const Tuning& read) { andHook += std::to_string(read.Level); });
        ExecuteOrHook<Tuning>(config, Scope, "key",
                              [&](const Tuning& read) { orHook += std::to_string(read.Level); });
        // This callback gets no record, so it tells the time by whether any value has arrived.
        ExecuteWhenReady(config, Scope, [&] { whenReady += config.Values.empty() ? "1" : "2"; });

        config.Fetch({{"key", R"({"Level":2})"}});

        EXPECT_EQ(andHook, expected.AndHook);
        EXPECT_EQ(orHook, expected.OrHookAndWhenReady);
        EXPECT_EQ(whenReady, expected.OrHookAndWhenReady);
    }
}

TEST_F(RemoteConfigExtensionsTest, AHookKeepsItsOwnKeyAndWarnsWithoutTheCallersTag) {
    // The key is a temporary that is gone before the fetch, so the hook can find its value only
    // through a copy of its own.
    ExecuteAndHook<Tuning>(
        Config, Scope, std::string("a key too long for a short string"), [](const Tuning&) {}, "TAG");
    Config.Fetch({{"a key too long for a short string", "nonsense"}});
    // The caller passed "TAG", but the reading done by the hook does not know it and falls back to
    // the general tag.
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(StartsWith("[NOTAG] ")));
    TakeLog(LogLevel::Error);
}

}  // namespace
}  // namespace zezavedi::test
