/*
 * Checks the small value types that the contracts pass around: how an event keeps and prints its
 * parameters, how type descriptions reveal their bases, how versions parse and compare, and which
 * consent regime a country code selects.
 */
#include <gtest/gtest.h>

#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/VantorMessages.h"
#include "contracts/installation/Version.h"
#include "contracts/privacy/ConsentUtilities.h"

namespace zezavedi::test {
namespace {

TEST(AnalyticsEventTest, KeepsTheKindOfEachParameterAndShowsThemInOrder) {
    const AnalyticsEvent event("round", {{"mode", "DRAW"}, {"score", 35}, {"share", 0.25}});

    EXPECT_EQ(event.Parameters[1].LongValue, 35);
    // The whole number 35 fills the integer field alone, so a provider can tell it from a
    // fraction.
    EXPECT_FALSE(event.Parameters[1].DoubleValue);
    // The separator also follows the last parameter, so the text ends in a comma and a space.
    EXPECT_EQ(event.Data(), "EventId: round, Parameters: mode: DRAW, score: 35, share: 0.25, ");
    EXPECT_TRUE(event.IsFor(TargetProviders::Firebase));
    EXPECT_FALSE(event.IsFor(TargetProviders::Facebook));
}

TEST(AnalyticsEventTest, MarkersCanBeToldFromADescription) {
    EXPECT_TRUE(DerivesFrom(TypeOf<AnalyticsEvent>(), TypeOf<IAnalyticsEvent>()));
    EXPECT_TRUE(DerivesFrom(TypeOf<VantorGeneralMatchEnd>(), TypeOf<IHistoryTracked>()));
    EXPECT_FALSE(DerivesFrom(TypeOf<VantorGeneralMatchEnd>(), TypeOf<IAnalyticsEvent>()));
}

TEST(VersionTest, ComparesPartByPartWithAMissingPartLowest) {
    // An empty optional is less than any filled one, so the first comparison holds as well.
    std::optional<Version> previous;
    // Each entry must exceed the one before: 1.4.0 is above 1.4, and 1.10 above 1.9 because parts
    // compare as numbers and not as text.
    for (const char* text : {"0.0", "0.0.1", "1.4", "1.4.0", "1.4.0.0", "1.9", "1.10"}) {
        const std::optional<Version> version = Version::Parse(text);
        ASSERT_TRUE(version) << text;
        EXPECT_EQ(version->ToString(), text);
        EXPECT_TRUE(previous < version) << text;
        previous = version;
    }
    // One part is too few and five are too many; signs, letters and a part beyond a 32-bit integer
    // are refused too.
    for (const char* text : {"", "1", "1.", "1.-2", "1.2b", "1.2.3.4.5", "1.99999999999"}) {
        EXPECT_FALSE(Version::Parse(text)) << text;
    }
}

TEST(ConsentUtilitiesTest, ACountryFallsUnderOneRegimeAtMost) {
    // Codes are matched in capitals only, so "gb" falls under no regime, and neither does an empty
    // code.
    const struct {
        const char* Country;
        bool European, OptIn, American;
    } cases[] = {{"GR", true, false, false}, {"NO", true, false, false}, {"GB", true, false, false},
                 {"BR", false, true, false}, {"US", false, false, true}, {"gb", false, false, false},
                 {"", false, false, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Country);
        EXPECT_EQ(ConsentUtilities::IsEuropeanUser(expected.Country), expected.European);
        EXPECT_EQ(ConsentUtilities::IsOptInUser(expected.Country), expected.OptIn);
        EXPECT_EQ(ConsentUtilities::IsAmericanUser(expected.Country), expected.American);
    }
}

}  // namespace
}  // namespace zezavedi::test
