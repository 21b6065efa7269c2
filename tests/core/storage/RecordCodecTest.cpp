/*
 * Pins the text form of stored values and the way it is read back. Most cases go through
 * ExpectText, which writes a value, reads that text and writes it again, while ReadError and
 * ErrorOf turn a RecordError into its message for comparison. Deserialize is the lenient reader,
 * which merges with defaults, rounds and allows comments. ReadAsset is the strict one, which
 * replaces defaults and names the place of an error.
 */
#include <limits>

#include "core/description/Secret.h"
#include "core/storage/DataCache.h"
#include "core/storage/SampleRecords.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace sample;
using DataCache::Deserialize;
using DataCache::Serialize;
using testing::HasSubstr;

using RecordCodec = EngineTest;

/// The value is written as exactly that text, and the text reads back to a value that is too.
template <class T>
void ExpectText(const T& value, std::string_view text) {
    EXPECT_EQ(Serialize(value), text);
    // Comparing texts and not values lets NaN, which is unequal to itself, and rounded numbers
    // such as 0.1 + 0.2 pass through the same check.
    EXPECT_EQ(Serialize(Deserialize<T>(text)), text);
}

// Only a RecordError becomes a message, so any other exception escapes and fails the test. The
// text for success differs from the expected messages, so a missing error shows up in the
// comparison.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RecordError& error) {
        return error.what();
    }
    return "no error";
}

template <class T>
std::string ReadError(std::string_view text) {
    return ErrorOf([text] { Deserialize<T>(text); });
}

TEST_F(RecordCodec, NumbersHaveTheirStoredForms) {
    using Double = std::numeric_limits<double>;
    // Doubles keep 15 significant digits, so 0.1 + 0.2 becomes 0.3 and 999999999999999.9 rounds up
    // to 1E+15. The exponent form starts at 1E+15 and below 0.0001. Negative zero loses its sign.
    // The largest double is rounded down, which keeps its text readable as a finite number.
    const std::pair<double, const char*> doubles[] = {
        {3, "3.0"},
        {-0.0, "0.0"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999.0"},
        {999999999999999.9, "1E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-300, "-1.5E-300"},
        {Double::max(), "1.79769313486232E+308"},
        {Double::quiet_NaN(), "NaN"},
        {-Double::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : doubles) {
        ExpectText(value, text);
    }
    // Floats keep 7 significant digits, so 16777216 is written as 16777220.0. Halves go to the
    // even digit: 1234566.5 goes down to 1234566 and 1234567.5 goes up to 1234568. The largest
    // float is written with 15 digits instead.
    const std::pair<float, const char*> floats[] = {
        {1.1F, "1.1"},
        {16777216.0F, "16777220.0"},
        {1234566.5F, "1234566.0"},
        {1234567.5F, "1234568.0"},
        {std::numeric_limits<float>::max(), "3.40282346638529E+38"},
    };
    for (const auto& [value, text] : floats) {
        ExpectText(value, text);
    }
    ExpectText(std::numeric_limits<std::int64_t>::min(), "-9223372036854775808");
    ExpectText(std::numeric_limits<std::uint64_t>::max(), "18446744073709551615");
    ExpectText(Decimal(1234, 6), "0.001234");
}

TEST_F(RecordCodec, TextsAreEscapedAndKeysKeepTheirBytes) {
    using namespace std::string_literals;
    // The s suffix is needed because the text contains a zero byte, at which a plain literal would
    // end. The vertical tab and the slash stay raw, and the emoji becomes two UTF-16 escapes.
    ExpectText("\"\\\0\a\b\t\n\v\f\r/é😀"s, "\"\\\"\\\\\\0\\a\\b\\t\\n\v\\f\\r/\\u00e9\\ud83d\\ude00\"");
    // Keys are escaped less than values: only the quote and the backslash are, so é and even the
    // line break stay raw.
    ExpectText(OrderedMap<std::string, int>{{"é\n", 1}, {"a\"\\", 2}}, "{\"é\n\":1,\"a\\\"\\\\\":2}");
    // As a member name this key would look like a type tag, so the whole map is written as a list
    // of pairs.
    ExpectText(OrderedMap<std::string, int>{{"$type", 1}}, R"([{"Key":"$type","Value":1}])");
    // D83D is the first half of a surrogate pair, and the escape after it is no second half. The
    // half becomes U+FFFD, and the A is kept.
    EXPECT_EQ(Deserialize<std::string>(R"("\/\u00C9\ud83d\u0041")"), "/É\uFFFDA");
}

TEST_F(RecordCodec, EachKindHasItsStoredForm) {
    ExpectText(Entry{}, R"({"Count":7,"Note":null,"WasFound":false})");
    // Keys that are enum names can serve as member names, so this map is an object. The integer
    // keys below need the list of pairs, unless the map is empty.
    ExpectText(OrderedMap<Side, bool>{{Side::Right, true}, {Side::Left, false}},
               R"({"Right":true,"Left":false})");
    ExpectText(OrderedMap<int, char>{{2, 'x'}}, R"([{"Key":2,"Value":"x"}])");
    ExpectText(OrderedMap<int, int>{}, "{}");
    // Each named value whose bits are all set is listed, so Both, which is 3, also brings Read and
    // Write. In 9 the bit 8 has no name, so the number is written.
    ExpectText(std::pair(1, 2.0), R"({"Key":1,"Value":2.0})");
    ExpectText(std::vector{Rights::None, Rights::Read | Rights::Run, Rights::Both, Rights{9}},
               R"(["","Read,Run","Read,Write,Both","9"])");
    // A tick is 100 nanoseconds, so 5 ticks are the fraction .0000005. The days stand before the
    // first dot.
    ExpectText(-(TimeSpan::FromDays(2) + TimeSpan(5)), R"("-2.00:00:00.0000005")");
    ExpectText(*Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E"),
               R"("0f8fad5b-d9cb-469f-a165-70867728950e")");

    // The three kinds of time differ in their ending: none when unspecified, Z for UTC, and an
    // offset for local time.
    const DateTime time = DateTime(2024, 5, 1, 12, 34, 56).AddMilliseconds(123);
    ExpectText(time, R"("2024-05-01T12:34:56.1230000")");
    ExpectText(time.ToUniversalTime(), R"("2024-05-01T12:34:56.1230000Z")");
    ExpectText(time.ToLocalTime(), R"("2024-05-01T12:34:56.1230000+00:00")");
    ExpectText(DateTimeOffset(time, -TimeSpan(3, 30, 0)), R"("2024-05-01T12:34:56.1230000-03:30")");
}

TEST_F(RecordCodec, UntypedValuesCarryTagsFromAClosedTable) {
    // A plain value needs a wrapper to carry its tag, a record takes the tag as its last member,
    // and the empty alternative is just null.
    ExpectText(std::vector<Item>{5, 1.5F, Side::Right, {}, Entry{}},
               R"([{"$content":5,"$type":"System.Int32"},{"$content":1.5,"$type":"System.Single"},)"
               R"({"$content":"Right","$type":"Side"},null,)"
               R"({"Count":7,"Note":null,"WasFound":false,"$type":"Sample.Entry"}])");

    using Counts = OrderedMap<Side, int>;
    const Counts counts{{Side::Left, 4}};
    // A reader that already knows the type also accepts the tagged form and unwraps it.
    EXPECT_EQ(Deserialize<Counts>(Serialize(Item(counts))), counts);
    EXPECT_EQ(Deserialize<std::int64_t>(Serialize(Boxed(std::int64_t{9}))), 9);
    EXPECT_EQ(Deserialize<Boxed>("9"), Boxed(std::int64_t{9}));

    // A tag must name something the target can hold. Item has no 64-bit integer, and Defaults is a
    // known record but not an Entry. The error quotes the tag.
    EXPECT_THAT(ReadError<Item>(R"({"$content":5,"$type":"System.Int64"})"), HasSubstr("System.Int64"));
    EXPECT_THAT(ReadError<Entry>(R"({"$type":"Defaults"})"), HasSubstr("Defaults"));
}

TEST_F(RecordCodec, AnInstanceStoredTwiceIsReadAsOne) {
    const auto entry = std::make_shared<Entry>();
    const auto list = std::make_shared<std::vector<int>>(1, 8);
    // The ids fit a count of containers from 0 at the root: Before is 1, First 2, Lists 3 and the
    // inner list 4. Only those met again show their id. An array has no room for one, so it is
    // wrapped.
    const std::string text =
        R"({"Before":[],"First":{"Count":7,"Note":null,"WasFound":false,"$id":"2"},)"
        R"("Second":{"$ref":"2"},"Lists":[{"$content":[8],"$id":"4"},{"$ref":"4"},null]})";
    ExpectText(Sharing{{}, entry, entry, {list, list, nullptr}}, text);

    const auto read = Deserialize<Sharing>(text);
    // Shared pointers compare by address, so this proves one instance and not two equal ones.
    EXPECT_EQ(read.First, read.Second);
    // Without shared pointers a reference yields a copy of the value.
    EXPECT_EQ(Deserialize<std::vector<Entry>>(R"([{"Count":1,"$id":"1"},{"$ref":"1"}])").at(1).Count, 1);
    EXPECT_THAT(ReadError<Sharing>(R"({"Before":{"$content":[],"$id":"1"},"First":{"$ref":"1"}})"),
                HasSubstr("id 1"));
}

TEST_F(RecordCodec, ReadingMergesWithTheDefaults) {
    // The list is overlaid by position, so 9 replaces only the 1. The map updates b in place,
    // keeps a and appends c. The array and the set are replaced. Nested keeps the Count and
    // WasFound that the text omits, and the unknown member is skipped.
    const auto read = Deserialize<Defaults>(R"( // by hand
        {"List": [9], "Fixed": [9], "Set": [9], /* new */ "Map": {"c": 3, "b": 4}, "Nested": {"Note": "n"}, "Gone": [{}]})");
    EXPECT_EQ(Serialize(read), R"({"List":[9,2,3],"Fixed":[9],"Set":[9],"Map":{"b":4,"a":2,"c":3},)"
                               R"("Nested":{"Count":5,"Note":"n","WasFound":true}})");

    // Null empties a container; only a member that is absent keeps its default.
    const auto emptied = Deserialize<Defaults>(R"({"List":null,"Map":null})");
    EXPECT_TRUE(emptied.List.empty() && emptied.Map.empty());
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Deserialize<std::vector<int>>("[2.5,3.5,-0.2,1e2]"), (std::vector{2, 4, 0, 100}));
    EXPECT_EQ(Deserialize<Side>("1"), Side::Right);
    EXPECT_EQ(Serialize(Deserialize<Defaults>(Serialize(read, true))), Serialize(read));
}

TEST_F(RecordCodec, DamagedTextIsAnError) {
    EXPECT_EQ(ReadError<Entry>(""), "No input");
    EXPECT_EQ(ReadError<std::string>(R"("\q")"), "Invalid escape sequence \\q");
    EXPECT_EQ(ReadError<Side>(R"("Left,Up")"), "Cannot find enum name Up on type Side");

    // Each text breaks one rule: 256 is one more than an 8-bit enum holds, 2023 has no 29
    // February, a pair lacks its value, and the last one refers to the root while it is still
    // being read.
    for (const std::string_view text :
         {"null", "[]", "{} x", "{/* ", R"({"Large":-1})", R"({"Large":1e30})", R"({"Large":NaN})",
          R"({"Large":"1"})", R"({"Access":256})", R"({"Flags":[1]})", R"({"When":"2023-02-29"})",
          R"({"Pairs":[{"Key":1}]})", R"({"Money":1e40})", R"({"$type":5})",
          R"({"$id":"0","Children":[{"$ref":"0"}]})"}) {
        EXPECT_THROW(Deserialize<Everything>(text), RecordError) << text;
    }
    // The depth limit has to act before a million nested arrays use up the stack.
    EXPECT_THAT(ReadError<Entry>(std::string(1'000'000, '[')), HasSubstr("too deep"));

    const std::string whole =
        Serialize(Everything{.Items = {Side::Left, 1e-9F}, .Plain = {std::string("😀")}});
    // The root is an object, so each shorter piece lacks at least the closing brace and none may
    // be read as complete.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Deserialize<Everything>(whole.substr(0, length)), RecordError) << length;
    }
}

TEST_F(RecordCodec, ASecretIsReadButNeverWritten) {
    const auto keys = ReadAsset<std::vector<Secret>>(R"(["hunter"])", "Keys.json");
    EXPECT_EQ(keys.at(0).Reveal(), "hunter");
    // Writing for storage refuses a secret outright, while the indented form, chosen by the second
    // argument, masks it.
    EXPECT_THROW(Serialize(keys), RecordError);
    EXPECT_EQ(Serialize(keys, true), "[\n    \"********\"\n]");
}

TEST_F(RecordCodec, AnAssetReplacesDefaultsAndItsErrorsNameFileAndMember) {
    const auto read = ReadAsset<Defaults>(R"({"List": [9], "Map": {"c": 3}})", "A.json");
    // Deserialize would give 9, 2, 3 here; an asset drops the default elements.
    EXPECT_EQ(read.List, std::vector{9});
    EXPECT_EQ(read.Map.size(), 1U);

    // The strictness differs too: a fraction is refused where Deserialize would round it, and so
    // is a comment. Lines count from 1, and a failure at the root has no member path.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"List": [1, "2"]})", "A.json, member List[1]: Expected an integer but found a text"},
        {R"({"Nested": {"Count": 1.5}})",
         "A.json, member Nested.Count: Expected an integer but found a fractional number"},
        {"[]", "A.json: Expected an object but found an array"},
        {"{\n// no comments\n}", "A.json: Invalid JSON in line 2"},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(ErrorOf([&] { ReadAsset<Defaults>(example.first, "A.json"); }), example.second);
    }
}

}  // namespace
}  // namespace zezavedi::test
