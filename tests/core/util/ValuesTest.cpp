/*
 * Exercises the value helpers: exact decimals, a union type, ordered maps, random picks and the
 * build's version data. The first two groups work on plain values, while the Utilities tests run
 * on the engine fixture, whose folder, settings and log the last of them uses. Decimals are mostly
 * compared as text or raw bits, because their scale matters as well as their amount.
 */
#include <fstream>

#include "core/util/BuildInfo.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/Decimal.h"
#include "core/util/OneOf.h"
#include "core/util/legacy/TypeHelper.h"
#include "core/util/time/DateTime.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace CollectionExtensions;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(DecimalTest, MoneyIsExactAndKeepsItsScale) {
    const Decimal micro(1, 6);
    EXPECT_EQ(Decimal(1, 1) + Decimal(2, 1), Decimal::FromDouble(0.3));
    EXPECT_EQ((1234 * micro).ToString(), "0.001234");
    EXPECT_EQ((Decimal(1, 1) * 1'000'000).ToString(), "100000.0");
    // -1.25 lies midway between two results and goes away from zero.
    EXPECT_EQ(Decimal(-125, 2).Round(1).ToString(), "-1.3");
    EXPECT_LT(Decimal(-2), Decimal(-15, 1));
    // The integer 5,000,000,000 is 1 * 2^32 + 705032704, so it fills the two lowest words. The
    // last word holds the scale 6 from bit 16 upwards and the sign in its top bit.
    EXPECT_THAT((-5'000'000'000 * micro).ToBits(), ElementsAre(705032704, 1, 0, 0x80060000));
    // The scale may be 28 at most, so 29 yields no value.
    EXPECT_EQ(Decimal::FromBits({1, 0, 0, 29 << 16}), std::nullopt);

    // 2^96 - 1 has no room left for a decimal place. Taking off 0.5 therefore has to round a tie,
    // which goes to the even neighbour ending in 334, unlike Round above.
    const Decimal largest = *Decimal::FromBits({~0U, ~0U, ~0U, 0});
    EXPECT_EQ((largest - Decimal(5, 1)).ToString(), "79228162514264337593543950334");
    EXPECT_THROW(largest + 1, std::overflow_error);
}

TEST(OneOfTest, HoldsOneCaseOrNone) {
    using Either = OneOf<int, std::string>;
    const Either text(std::string("five"));
    EXPECT_EQ(text.Match([](int) { return 1; }, [](const std::string&) { return 2; }), 2);
    EXPECT_EQ(Either(5).ToString() + Either().ToString(), "5null");
    EXPECT_THAT([&] { text.As<int>(); },
                ThrowsMessage<std::logic_error>(StrEq("Value is not of type Int32.")));
    const auto ignore = [](const auto&) {};
    EXPECT_THAT([&] { Either().Match(ignore, ignore); },
                ThrowsMessage<std::logic_error>(StrEq("Invalid OneOf state.")));
    // A null pointer is refused at construction, so it cannot pass for a held case.
    EXPECT_THROW((OneOf<int, std::shared_ptr<int>>(nullptr)), std::invalid_argument);
}

using Utilities = EngineTest;

TEST_F(Utilities, DictionariesAreCombinedInOrder) {
    using Map = OrderedMap<char, int>;
    Map first{{'b', 2}, {'a', 1}};
    const Map second{{'c', 4}, {'b', 3}};
    // Only b is in both maps, giving 2 - 3 = -1. The other values are taken over unchanged, and c
    // comes after the keys of the first map.
    EXPECT_EQ(Combine(first, second, std::minus()), (Map{{'b', -1}, {'a', 1}, {'c', 4}}));
    MergeFrom(first, second);
    EXPECT_EQ(ConvertValues(first, std::negate()), (Map{{'b', -3}, {'a', -1}, {'c', -4}}));
}

TEST_F(Utilities, ChanceReachesEveryOutcome) {
    std::set<std::string> orders;
    std::set<DayOfWeek> days;
    // With six orders and seven days, 200 even draws leave one out far less than once in a billion
    // runs.
    for (int draw = 0; draw < 200; ++draw) {
        std::string letters = "abc";
        Shuffle(letters);
        orders.insert(letters);
        days.insert(TypeHelper::GetRandomEnumValue<DayOfWeek>());
    }
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_EQ(days.size(), 7U);
    EXPECT_THROW(RandomElement(std::vector<int>()), std::out_of_range);
}

TEST_F(Utilities, TheBuildIsKnownFromItsResources) {
    EXPECT_THAT(FrameworkVersion::Get(), testing::MatchesRegex("[0-9.]+"));
    EXPECT_GT(BuildNumber::GetBuildNumber(), 0);

    std::ofstream(Folder.Path() / "build_number.txt") << "soon";
    Settings.AssetFolders = {Folder.Path()};
    // The file and the asset folder must be in place before the relaunch, which makes the build
    // data be read anew.
    Relaunch();
    // Two calls give 0 each but log a single exception, so a failed parse is remembered and not
    // repeated.
    EXPECT_EQ(BuildNumber::GetBuildNumber() + BuildNumber::GetBuildNumber(), 0);
    EXPECT_EQ(TakeLog(LogLevel::Exception).size(), 1U);
    EXPECT_EQ(FrameworkVersion::Get(), "");
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("Can't Read Hollin Version File"));
}

}  // namespace
}  // namespace zezavedi::test
