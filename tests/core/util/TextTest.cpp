/*
 * Pins the results of the text, number, colour and digest helpers with pairs of actual and
 * expected text. ExpectTexts compares such pairs, and single checks cover results that are not
 * text and calls that must throw. The last record, Visit, is walked field by field through its
 * type description to show how each kind of value is coloured.
 */
#include "core/util/legacy/Digests.h"
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/MathUtilities.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/text/UiUtilities.h"
#include "core/util/text/Unicode.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace ColorUtilities;
using namespace UiUtilities;

void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Text, WorksOnCharactersNotBytes) {
    // ß has no single capital and stays, and both forms of sigma become Σ. Replacements and
    // inserted arguments are not scanned again, so an argument {1} stays as it is. Truncation
    // counts UTF-16 units: the emoji takes two, so it doesn't fit into a limit of 2 after é and is
    // dropped whole.
    ExpectTexts({
        {ToUpper("straße ίσος ı"), "STRAßE ΊΣΟΣ ı"},
        {ReplaceIgnoreCase("École école", "ÉC", "-"), "-ole -ole"},
        {ReplaceFirst("aXbx", "x", "", true), "abx"},
        {ReplaceAll("aaa", "a", "aa"), "aaaaaa"},
        {std::string(Trim("\u00A0 a b\n")), "a b"},
        {Join(Split(",a,,b", ","), "|"), "|a||b"},
        {TruncateUtf16("é😀x", 2), "é"},
        {TruncateUtf16("é😀x", 3), "é😀"},
        {FormatText("{1}{0} {{0}} {2} {", {"{1}", "b"}), "b{1} {0} {2} {"},
        {StripNamespace("A.B.C") + StripNamespace("D"), "CD"},
    });
    EXPECT_FALSE(EqualsIgnoreCase("ab", "A"));
}

TEST(Text, NumbersAreParsedStrictly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // Outer spaces and one sign are allowed, but 2147483648 is one more than an int holds.
    for (const char* text : {"", "+-1", "1.0", "1,000", "2147483648", "0x1"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseDouble("inf"), std::nullopt);
    // As a double 1.005 lies slightly below that value, so the rounding has to work on its decimal
    // digits. A result of zero loses its minus sign.
    ExpectTexts({{NumberText(1e7F), "1E+07"}, {FixedText(1.005, 2), "1.01"}, {FixedText(-0.04, 1), "0.0"}});
}

TEST(Text, DurationsSharesAndMarkup) {
    // Whole days are dropped, so 25 hours show as 1, and a negative time shows as 0. A started
    // second counts in full in the float version. Halves of a percent go to the even number, so
    // 12.5 gives 12 and 13.5 gives 14.
    ExpectTexts({
        {SecondsToString(125, "00"), "02:05"},
        {SecondsToString(25 * 3600 + 5, "0"), "1:0:5"},
        {SecondsToString(-1, "00"), "0"},
        {SecondsToStringFloat(0.2F, "00"), "00:01"},
        {SecondsToFormat(75.5F), "01:15:0500"},
        {Percent(0.125F) + Percent(0.135F), "12%14%"},
        {HyperlinkUnderlined("x", "y"), "<link=\"y\"><u>x</u></link>"},
        {ValidateText("  <B>a</B>  @@<Quad"), "<B>a<b> @quad"},
        {MathUtilities::IntToBinary(5, 12), "0000 00000101"},
    });
}

TEST(Text, ColoursAreEncodedAndParsed) {
    EXPECT_EQ(ToGray("x"), "<color=#C3C3C3FF>x</color>");
    EXPECT_EQ(EncodeColor24(Red), "FF7862");
    // Whatever follows the six digits is ignored, and the alpha comes from the second argument.
    EXPECT_EQ(ParseColor32("#ff7862zz", 1), Red);
    // Alpha takes the highest byte, then red, green and blue. Half of 255 rounds up to 128, which
    // is 80 in hex.
    EXPECT_EQ(ToUint({0.5F, 1, 0, 1}), 0xFF80FF00);
    EXPECT_THROW(ParseColor24("FFF"), std::out_of_range);
}

struct Visit {
    // These ticks are the start of 1970 and print as a date. The value below lies beyond the year
    // 9999, so it prints as a number.
    std::int64_t FirstDate = 621355968000000000;
    std::int64_t LastUpdate = 4'000'000'000'000'000'000;
    std::optional<bool> Rated;
    std::string Name;
};
ZZ_RECORD(Visit, (), (FirstDate, LastUpdate, Rated, Name));

TEST(Text, FieldsAreColouredByKind) {
    const Visit visit;
    std::string text;
    for (const FieldInfo& field : TypeOf<Visit>().Fields) {
        AppendValue(text, field, &visit);
    }
    // This overload returns the whole text collected so far, which is why one comparison covers
    // all the fields.
    EXPECT_EQ(AppendValue(text, "On", true),
              "FirstDate: <b><color=#FFFFFFFF>01/01/1970 00:00:00</color></b>\n"
              "LastUpdate: <b><color=#FFFFFFFF>4000000000000000000</color></b>\n"
              "Rated: <b><color=#FFFF62FF>NULL</color></b>\n"
              "Name: <b><color=#FFFF62FF>Empty</color></b>\n"
              "On: <b><color=#5698FFFF>True</color></b>\n");
}

TEST(Text, DigestsMatchTheirStandards) {
    ExpectTexts({
        {MD5::Hash(""), "d41d8cd98f00b204e9800998ecf8427e"},
        {Crc32Helper::ComputeHexHash("123456789"), "cbf43926"},
        {Crc32Helper::ComputeHexHash(""), "0"},
    });
    // Characters outside ASCII are hashed as question marks, one for each UTF-16 unit: one for é
    // and two for the emoji.
    EXPECT_EQ(MD5::Hash("é😀"), MD5::Hash("???"));
    EXPECT_EQ(Crc32Helper::ParseUint(" CBF43926 "), 0xCBF43926);
    EXPECT_THROW(Crc32Helper::ParseUint("0x1"), std::invalid_argument);
    // Nine digits, one more than 32 bits can hold.
    EXPECT_THROW(Crc32Helper::ParseUint("100000000"), std::overflow_error);
}

}  // namespace
}  // namespace zezavedi::test
