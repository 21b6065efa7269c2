/*
 * Plays rounds to their end and checks what the result screens show and in which order the ads,
 * analytics and bus messages come. The fixture writes bus messages into the same journal that the
 * fake ads keep, so a single list proves the order across both. Taking the journal empties it, and
 * each later expectation therefore covers just the steps since the one before.
 */
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "shell/ShellTest.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

class ShellResults : public ShellTest {
protected:
    /// Enters the bus's part of the sequence in the ads' journal.
    void FollowBus() {
        // Any other analytics event fails the test that follows the bus, wherever in it the event
        // arrives.
        Bus().Listen<AnalyticsEvent>(Scope, [](const AnalyticsEvent& event) {
            EXPECT_EQ(event.EventId, "qv_screen_show");
            Ads().Journal.push_back(event.Parameters.at(0).ToString());
        });
        Bus().Listen<RoundFinished>(Scope, [](const RoundFinished& round) {
            Ads().Journal.push_back(fmt::format("{} {}", round.Mode, round.Score));
        });
    }
};

// The gain is the difference in pips: 30 - 12 = 18 takes the player from 10 to 28, then 9 - 2 = 7
// takes the computer from 20 to 27, and a tie gives nothing. Totals carry over, so the rounds
// depend on their order.
TEST_F(ShellResults, TheRoundResultShowsTheGainOnTheSideWithFewerPips) {
    LaunchIntoMatch(10, 20);
    const struct {
        int HumanPips;
        int ComputerPips;
        const char* Shown;
    } rounds[] = {{12, 30, "+18=28 +0=20"}, {9, 2, "+0=28 +7=27"}, {5, 5, "+0=28 +0=27"}};
    for (const auto& round : rounds) {
        FinishRound(round.HumanPips, round.ComputerPips);
        EXPECT_EQ(fmt::format("+{}={} +{}={}", TextOf("You/Gained"), TextOf("You/Total"),
                              TextOf("Bot/Gained"), TextOf("Bot/Total")),
                  round.Shown);
        Tap("Continue");
    }
}

TEST_F(ShellResults, ARoundWaitsForBothInterstitialsAndGoesOnOnlyOnce) {
    LaunchIntoMatch();
    FollowBus();
    const auto& started = Collect<RoundStarted>();
    // Interstitials now stay pending until the test answers them, so the Continue below cannot yet
    // get past the results.
    Ads().HoldsInterstitials = true;

    FinishRound(12, 30);
    Tap("Continue");
    EXPECT_THAT(Ads().TakeJournal(),
                ElementsAre("ShowMrec", "DistractUser", "DRAW 18", "endroundzezavedidraw", "endround",
                            "ShowMrecAtAnchor", "EndRoundBeforeResults"));

    // With the first interstitial answered, two taps must ask for the second one once, and no
    // round may start while it is pending.
    Ads().OpenInterstitial(InterstitialAdState::Shown);
    Tap("Continue");
    Tap("Continue");
    EXPECT_THAT(Ads().TakeJournal(), ElementsAre("HideMrec", "EndRoundAfterResults"));
    EXPECT_EQ(started.size(), 0);

    Ads().OpenInterstitial(InterstitialAdState::Shown);
    // A second answer to the same interstitial must not start another round.
    Ads().OpenInterstitial(InterstitialAdState::NotShown);
    EXPECT_EQ(started.size(), 1);
}

TEST_F(ShellResults, TheMatchResultShowsOneTrophyWithItsText) {
    LaunchIntoMatch(190, 20);
    FollowBus();
    // The gain of 15 takes 190 to 205, which ends the match, so the journal runs from the round's
    // end straight into the game's end.
    FinishRound(0, 15);
    // The trophy fades in at once, and its text only after a second and a half.
    EXPECT_TRUE(Ui::Find("TrophyWin").Image.has_value());
    EXPECT_EQ(Ui::Find("TrophyWin/Result").Text, std::nullopt);
    Advance(3);
    EXPECT_THAT(Ads().TakeJournal(),
                ElementsAre("ShowMrec", "DistractUser", "DRAW 205", "endroundzezavedidraw", "endround",
                            "HideMrec", "endgamezezavedidraw", "endgame", "EndGameBeforeResults"));
    EXPECT_EQ(TextOf("TrophyWin/Result"), "You win!");
    EXPECT_EQ(TextOf("You/Total") + ":" + TextOf("Bot/Total"), "205:20");

    // The footer is not asked for over this result.
    Tap("Card/OpenSettings");
    Tap("Close");
    Tap("PlayAgain");
    // The journal was emptied above, so nothing was asked for while the settings were opened and
    // closed.
    EXPECT_EQ(Ads().Journal.front(), "EndGameAfterResults");

    // All 200 pips go to the computer, which decides the new match in one round.
    FinishRound(200, 0);
    Advance(3);
    EXPECT_TRUE(Ui::Sees("TrophyLose/Result"));
    EXPECT_FALSE(Ui::Sees("TrophyWin/Result"));
}

}  // namespace
}  // namespace zezavedi::test
