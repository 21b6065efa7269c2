/*
 * Compares the exact texts that the client writes, and what it makes of texts it reads, without
 * any server. The writing side covers JSON, request bodies, global parameters and the stored
 * queue, where the order of members matters as much as their values. The reading side feeds old
 * and damaged queue records back in and checks that sound ones survive. Tables of cases carry much
 * of this, so a new rule usually needs just another row.
 */
#include <nlohmann/json.hpp>

#include "analytics/vantor/VantorFixtures.h"
#include "analytics/vantor/client/GlobalParameters.h"
#include "analytics/vantor/client/PackageRequest.h"
#include "analytics/vantor/client/QueueFile.h"
#include "analytics/vantor/support/VantorDefaults.h"
#include "analytics/vantor/support/VantorJson.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace corvanta;
using namespace testing;

class VantorFormatsTest : public EngineTest {};

TEST_F(VantorFormatsTest, JsonIsAsciiInInsertionOrderWithTheShortestNumbers) {
    // Control characters, 0x7f and everything beyond ASCII are escaped, the emoji as a surrogate
    // pair, while the slash stays as it is. An invalid byte becomes U+FFFD. Whole doubles lose
    // their fraction.
    const std::pair<Json, std::string_view> cases[] = {
        {{{"z", nullptr}, {"a", {true, -7, Json::object()}}}, R"({"z":null,"a":[true,-7,{}]})"},
        {"\"\\/\b\f\n\r\t\x01\x7f é😀", R"("\"\\/\b\f\n\r\t\u0001\u007f \u00e9\ud83d\ude00")"},
        {"\xff", R"("\ufffd")"},
        {12345.0, "12345"},
        {100000.0, "100000"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1E+21"},
        {INT64_MIN, "-9223372036854775808"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(VantorJson::Write(value), text);
    }
    // Nesting this deep has to be refused with null.
    EXPECT_TRUE(VantorJson::Read(std::string(50'000, '[') + std::string(50'000, ']')).is_null());
}

TEST_F(VantorFormatsTest, ABodyGroupsEventsByTypeAndCopiesTheirTexts) {
    const Package package = {{.Type = "match_start", .Json = "{ \n}", .TimeCreated = 20'000},
                             {.Type = "match", .Json = R"( {"score": 75})", .TimeCreated = 39'999},
                             {.Type = "match", .Json = "{}", .TimeCreated = 50'000}};
    // Times are divided by 10,000 and cut off, and the age is taken from the undivided times:
    // (109,998 - 39,999) / 10,000 gives 6, where 10 - 3 would give 7. The types come out sorted,
    // although "match_start" was queued first.
    EXPECT_EQ(BuildBody(package, GlobalParameters{.UserId = "u"}.Serialize(), 109'998),
              R"({"global_parameters":{"timestamp":10,"user_id":"u","session_id":null},"events":{)"
              R"("match":[{"timestamp":3,"event_age":6,"score": 75},{"timestamp":5,"event_age":5}],)"
              R"("match_start":[{"timestamp":2,"event_age":8}]}})");
}

TEST_F(VantorFormatsTest, CustomGlobalParametersComeFirstButCannotForgeAnId) {
    struct Custom : ICustomGlobalParameters {
        Json ToDictionary() const override { return {{"session_id", "forged"}, {"level", 2}}; }
    };
    // The custom session_id keeps its place at the front but gets the real value. The user id,
    // which the custom members lack, is appended.
    EXPECT_EQ((GlobalParameters{std::make_shared<Custom>(), "u", "s"}.Serialize()),
              R"({"session_id":"s","level":2,"user_id":"u"})");
}

TEST_F(VantorFormatsTest, TheQueueFileHasNoKeysButAnOlderOnesAreUsedIfTheyAreFitForAHeader) {
    const QueuedEvent event{R"({"user_id":"u"})", "match", "{}", VantorKeys, 638'772'048'000'000'001};
    // Left without its closing brackets, so that the cases below can add members to the record.
    const std::string record = R"([{"globalParametersJson":"{\"user_id\":\"u\"}","type":"match","json":"{}",)"
                               R"("timeCreated":638772048000000001)";
    EXPECT_EQ(WriteEvents({event}), record + "}]");

    const EnvironmentProperties current{Secret("current"), Secret("secret")};
    // Keys from a record are used only as a pair and only if they can stand in a header. A lone
    // apiKey or one with a line break falls back to the current keys.
    const std::pair<std::string, EnvironmentProperties> cases[] = {
        {"", current},
        {R"(,"apiKey":")" + ApiKey + R"(","hmacKey":")" + HmacKey + '"', VantorKeys},
        {R"(,"apiKey":")" + ApiKey + '"', current},
        {R"(,"apiKey":"a\r\nX-Evil: 1","hmacKey":"h")", current},
    };
    for (const auto& [members, keys] : cases) {
        QueuedEvent expected = event;
        expected.Keys = keys;
        EXPECT_THAT(ReadEvents(record + members + "}]", current), ElementsAre(expected)) << members;
    }
}

TEST_F(VantorFormatsTest, AMalformedRecordIsSkippedAndLoggedWithoutItsKeys) {
    // The time is given as a string here, which is accepted like a number.
    const Json sound = {
        {"globalParametersJson", "{}"}, {"type", "match"},    {"json", "{}"}, {"apiKey", ApiKey},
        {"hmacKey", HmacKey},           {"timeCreated", "12"}};
    const std::pair<const char*, Json> damages[] = {
        {"globalParametersJson", "{oops"},
        {"globalParametersJson", 5},
        {"type", nullptr},
        {"type", "a\":["},
        {"json", "no object"},
        {"json", R"({"a":)"},
        {"timeCreated", "soon"},
        {"timeCreated", 1e300},
        {"timeCreated", INT64_MIN},
    };
    for (const auto& [member, value] : damages) {
        Json damaged = sound;
        damaged[member] = value;
        SCOPED_TRACE(damaged.dump());
        // The damaged record comes first, so the single result shows that reading goes on behind
        // it.
        EXPECT_THAT(ReadEvents(Json::array({damaged, sound}).dump(), {}), SizeIs(1));
        EXPECT_THAT(TakeLog(LogLevel::Error),
                    ElementsAre(AllOf(HasSubstr("dictionary may be corrupted"), Not(HasSubstr(ApiKey)),
                                      Not(HasSubstr(HmacKey)))));
    }
    // If the whole text cannot be parsed, there are no records to save, and a different message is
    // logged.
    EXPECT_THAT(ReadEvents("[{", {}), IsEmpty());
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Error deserializing events")));
}

TEST_F(VantorFormatsTest, ZonesAndLanguagesHaveTheServicesSpellings) {
    using namespace std::chrono_literals;
    EXPECT_EQ(VantorDefaults::Timezone(1h), "GMT+01:00");
    // The sign applies to the whole offset: -210 minutes are three and a half hours behind, not -4
    // hours plus 30 minutes.
    EXPECT_EQ(VantorDefaults::Timezone(-210min), "GMT-03:30");
    // The two placeholders are distinct and must not be merged.
    EXPECT_EQ(VantorDefaults::LanguageCode("hi"), "--");
    EXPECT_EQ(VantorDefaults::LanguageCode("sw"), "??");
}

}  // namespace
}  // namespace zezavedi::test
