/*
 * Drives interstitial and rewarded ads through the Ads facade on a simulated phone and compares
 * the outcome with an ordered list of short strings. A test launches with remote rules and, where
 * needed, a device profile that makes the plug-in refuse, throw or answer late. It then requests
 * an ad, presses the ad's own buttons and reads Trace, where announcements and the outcomes given
 * to Noted() share one order. Trace grows until it is cleared or taken, so tests drop earlier
 * entries before the step they judge.
 */
#include <gmock/gmock.h>

#include "ads/AdsTest.h"
#include "contracts/ads/AdsMessages.h"
#include "engine/platform/Audio.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Blocker = "FullscreenAdInteractionBlocker";
// The zero interval lets two requests follow each other directly, so a refusal under these rules
// has some other cause.
constexpr const char* WithSubstitute =
    R"({"EnableIntertitialAsRewarded": true, "MinSecondsBetweenInterstitials": 0})";

class FullscreenAdsTest : public AdsTest {
protected:
    // A footer opened at launch would add its own entries to the traces. The test that needs one
    // calls ShowFooter itself.
    FullscreenAdsTest() { Configuration.ShowFooterOnInitialize = false; }

    /// Whether the request passes the rules. An ad that opens is closed.
    template <class Request>
    bool Shows(Request request) {
        // The answer is read from the front of the trace, so an entry left by an earlier step
        // would be mistaken for it.
        Trace.clear();
        Ads().ShowInterstitial(request, Noted());
        // A request that fails the rules goes straight to its completion, which puts "NotShown"
        // first instead.
        const bool isShown = TakeTrace().front() == "desired Interstitial";
        if (isShown) {
            // While an ad is open, another request is refused, so leaving it open would spoil the
            // next call of Shows.
            Press("Close");
        }
        return isShown;
    }

    // Doubled braces come out of fmt as single ones. The 30000 micros apply to the interstitial
    // alone, which makes it the better paid format; `show` selects how the ad behaves once it is
    // requested.
    static std::string BetterInterstitial(std::string_view show) {
        return fmt::format(R"({{"mediation": {{"interstitial": {{"revenueMicros": 30000, "show": "{}"}}}}}})",
                           show);
    }
};

TEST_F(FullscreenAdsTest, AnInterstitialHidesTheFooterAndCompletesBeforeItsCloseIsAnnounced) {
    Launch();
    Ads().ShowFooter();
    Trace.clear();
    Ads().ShowInterstitial(1.0F, Noted());
    // The blocker must be there in the same frame as the request, before the ad has had time to
    // open.
    EXPECT_TRUE(Ui::Sees(Blocker));
    RunFrames(5);
    EXPECT_FALSE(Ads().IsFooterVisible());

    Press("Close");
    // "opened Footer" is the footer coming back, because the trace was cleared after ShowFooter.
    // It returns before the completion runs, and the completion runs before the close is
    // announced.
    EXPECT_THAT(Trace, ElementsAre("desired Interstitial", "opened Interstitial", "opened Footer", "Shown",
                                   "closed Interstitial"));
    EXPECT_FALSE(Ui::Sees(Blocker));
}

TEST_F(FullscreenAdsTest, EachMinimumHoldsAnInterstitialBack) {
    Launch(
        R"({"MinDaysSinceInstall": 1, "MinGamesStartedSinceInstall": 2, "MinAppLaunchesSinceInstall": 3})");
    History.Days = 1;
    History.Games = 2;
    History.Launches = 3;
    // Each count in turn is put one below its minimum while the other two meet theirs, so a
    // refusal can come from that one alone. With Days at 0 of 1, for example, Games and Launches
    // still stand at 2 and 3.
    for (int* count : {&History.Days, &History.Games, &History.Launches}) {
        --*count;
        EXPECT_FALSE(Shows(1.0F)) << "at " << *count;
        ++*count;
    }
    EXPECT_FALSE(Shows(0.0009F));
    EXPECT_TRUE(Shows(1.0F));

    // The ad closed just above started the interval, whose length is the default here because the
    // rules do not set it. A further 8.7 seconds are too few, and 9.0 are enough.
    Advance(8.7);
    EXPECT_FALSE(Shows(1.0F));
    Advance(0.3);
    EXPECT_TRUE(Shows(1.0F));
}

TEST_F(FullscreenAdsTest, OnlyAPlacementObeysTheBans) {
    Create(R"({"CloseMenuInterstitialProbability": 1, "MinSecondsBetweenInterstitials": 0})");
    // Created but not started, the facade refuses even a plain number.
    EXPECT_FALSE(Shows(1.0F));
    Start();
    EXPECT_TRUE(Shows(InterstitialShowEvent::CloseMenu));
    // This event has no probability in the rules, unlike CloseMenu, and is refused.
    EXPECT_FALSE(Shows(InterstitialShowEvent::BackFromBackground));

    Bans().AddBan(AdType::Interstitial, AdVisibilityBan("Tutorial"));
    EXPECT_FALSE(Shows(InterstitialShowEvent::CloseMenu));
    // The same ban that stops the CloseMenu event leaves a request by number alone.
    EXPECT_TRUE(Shows(1.0F));
}

TEST_F(FullscreenAdsTest, ANamedEventIsCountedAcrossLaunchesUnlessItHasAProbability) {
    const std::string rules =
        R"({"MinSecondsBetweenInterstitials": 0, "InterstitialEvents": {"undo": 3, "hint": 1},
                                  "InterstitialProbabilities": {"hint": 0}})";
    Launch(rules);
    // A count of 1 would let the first "hint" through, but its probability of 0 takes precedence.
    EXPECT_FALSE(Shows("hint"));
    EXPECT_FALSE(Shows("unknown"));
    EXPECT_FALSE(Shows("undo"));
    EXPECT_FALSE(Shows("undo"));

    // The two refused "undo" requests survive the relaunch, so the next one is the third and
    // passes. The count then starts over, and the fourth is refused.
    Launch(rules);
    EXPECT_TRUE(Shows("undo"));
    EXPECT_FALSE(Shows("undo"));
}

TEST_F(FullscreenAdsTest, AMediationThatIsNotKnownOrAMapThatIsNullSpoilsNoRule) {
    for (const char* member : {R"("MediationType": "Tomorrow")", R"("MediationType": 9)",
                               R"("InterstitialProbabilities": null)"}) {
        SCOPED_TRACE(member);
        // The valid probability stands behind the odd member, so it takes effect only if reading
        // goes on past that member.
        Launch(fmt::format(R"({{{}, "NewGameInterstitialProbability": 1}})", member));
        EXPECT_EQ(Ads().MediationType(), AdsMediationType::Max);
        EXPECT_TRUE(Shows(InterstitialShowEvent::NewGame));
    }
}

TEST_F(FullscreenAdsTest, ARefusalCompletesAtOnceAndDoesNotStartTheInterval) {
    for (const char* profile : {R"({"mediation": {"show": "refused"}})",
                                R"({"calls": {"QVADSPlugin.ShowInterstitial": {"outcome": "throw"}}})"}) {
        SCOPED_TRACE(profile);
        Launch("{}", profile);
        Ads().ShowInterstitial(1.0F, Noted());
        // Had the first refusal started the interval, this request would fail the rules and leave
        // "NotShown" without "desired Interstitial" before it.
        Ads().ShowInterstitial(1.0F, Noted());
        EXPECT_THAT(Trace,
                    ElementsAre("desired Interstitial", "NotShown", "desired Interstitial", "NotShown"));
        EXPECT_FALSE(Ui::Sees(Blocker));
    }
    // What the plug-in throws is caught and logged once per request, and to the caller it looks
    // like a refusal.
    EXPECT_EQ(TakeLog(LogLevel::Exception).size(), 2U);
}

TEST_F(FullscreenAdsTest, TheBlockerGivesWayAfterThreeSecondsAndALateAdCompletesNothingAgain) {
    // The ad opens 5 seconds after the request, well after the blocker has begun to accept a tap.
    Launch("{}", R"({"calls": {"QVADSPlugin.ShowInterstitial": {"delay": 5}}})");
    Ads().ShowInterstitial(1.0F, Noted());
    Advance(2.9);
    TapScreen();
    EXPECT_THAT(TakeTrace(), ElementsAre("desired Interstitial"));

    // This makes 3.0 seconds in all. The tap is what ends the wait, and the same tap at 2.9
    // seconds did nothing.
    Advance(0.1);
    TapScreen();
    EXPECT_THAT(TakeTrace(), ElementsAre("NotShown"));
    EXPECT_THAT(Calls.To("Crashlytics"),
                ElementsAre(testing::ContainsRegex("tap at 3.0.. interstitial not shown")));

    // At 5 seconds the ad opens after all. Its opening and closing are announced, but the
    // completion has already run and must not run twice.
    Advance(2);
    Press("Close");
    EXPECT_THAT(Trace, ElementsAre("opened Interstitial", "closed Interstitial"));
}

TEST_F(FullscreenAdsTest, ARequestDuringAnotherIsRefusedButOneFromItsCompletionIsNot) {
    // With no loading time the next interstitial is ready when the first completes, so the request
    // made inside the completion can succeed.
    Launch(R"({"MinSecondsBetweenInterstitials": 0})", R"({"mediation": {"loadSeconds": 0}})");
    Ads().ShowInterstitial(1.0F, [this](InterstitialAdState) { Ads().ShowInterstitial(1.0F, Noted()); });
    Ads().ShowInterstitial(1.0F, Noted());
    Ads().ShowRewarded(Noted());
    EXPECT_THAT(TakeTrace(), ElementsAre("desired Interstitial", "NotShown", "NotShown"));

    Press("Close");
    Trace.clear();
    // There is a second ad to close only because the request from the completion was accepted.
    Press("Close");
    EXPECT_THAT(Trace, ElementsAre("Shown", "closed Interstitial"));
}

TEST_F(FullscreenAdsTest, ARewardedAdRewardsOnlyWhenItIsFinished) {
    // The revenue is set for no single format, so the interstitial pays no better and the rewarded
    // ad itself opens although substitution is enabled.
    Launch(WithSubstitute, R"({"mediation": {"revenueMicros": 20000}})");
    Ads().ShowRewarded(Noted());
    Press("Finish");
    EXPECT_THAT(TakeTrace(),
                ElementsAre("desired Rewarded", "opened Rewarded", "Rewarded", "reward", "closed Rewarded"));

    Ads().ShowRewarded(Noted());
    Press("Skip");
    EXPECT_THAT(TakeTrace(), ElementsAre("desired Rewarded", "opened Rewarded", "Cancelled", "no reward",
                                         "closed Rewarded"));

    Bans().AddBan(AdType::Rewarded, AdVisibilityBan("Tutorial"));
    Ads().ShowRewarded(Noted());
    EXPECT_THAT(Trace, ElementsAre("NotShown"));
}

TEST_F(FullscreenAdsTest, ACompletionThatThrowsIsLoggedAndTheAdStillCloses) {
    Launch();
    // An exception that escaped the completion would keep the closing from being announced.
    Ads().ShowRewarded([](RewardedAdState) { throw std::runtime_error("Oops"); });
    Press("Finish");
    EXPECT_THAT(Trace, ElementsAre("desired Rewarded", "opened Rewarded", "closed Rewarded"));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("Error invoking OnAdCloseOrFail of Rewarded ad: Oops"));
}

TEST_F(FullscreenAdsTest, AnInterstitialThatPaysBetterStandsInAndRewardsOnlyIfItWasShown) {
    Launch(WithSubstitute, BetterInterstitial("opens"));
    Ads().ShowRewarded(Noted());
    Press("Close");
    // The substitute is reported as a rewarded ad throughout, and no opening is traced for it.
    EXPECT_THAT(Trace, ElementsAre("desired Rewarded", "Rewarded", "reward", "closed Rewarded"));

    Launch(WithSubstitute, BetterInterstitial("closesUnshown"));
    Ads().ShowRewarded(Noted());
    // An ad that closes unshown has no button to press, so time alone brings its outcome.
    Advance(1);
    EXPECT_THAT(Trace, ElementsAre("desired Rewarded", "NotShown", "no reward", "closed Rewarded"));
}

TEST_F(FullscreenAdsTest, ARefusedSubstituteDoesNotMakeTheNextInterstitialPayAReward) {
    Launch(WithSubstitute, BetterInterstitial("opens"));
    Ads().ShowInterstitial(1.0F, {});
    // A few frames open and close the ad but leave too little time for the next one to load, which
    // the refusal below depends on.
    RunFrames(5);
    User.TapText("Close");
    RunFrames(5);
    Trace.clear();
    // The next interstitial has not loaded yet.
    Ads().ShowRewarded(Noted());
    ASSERT_THAT(TakeTrace(), ElementsAre("NotShown"));

    Advance(1);
    // If the refused request had left its mark, this ordinary interstitial would be reported as
    // rewarded.
    Ads().ShowInterstitial(1.0F, Noted());
    Press("Close");
    EXPECT_THAT(Trace,
                ElementsAre("desired Interstitial", "opened Interstitial", "Shown", "closed Interstitial"));
}

TEST_F(FullscreenAdsTest, TheAudioIsResetAfterAnAdAndKeepsItsSettings) {
    Configuration.ResetAudioSettingsAfterFullScreenAds = true;
    Launch();
    const auto& resets = Collect<AudioSettingsReset>();
    Audio::SetMaster({.Volume = 0.25F, .IsPaused = true});
    // A closing footer is no fullscreen ad and must cause no reset.
    Bus().Send(AdClosed{AdType::Footer});
    EXPECT_THAT(resets, IsEmpty());

    EXPECT_TRUE(Shows(1.0F));
    ASSERT_EQ(resets.size(), 1U);
    // The reset message carries the volume and pause that were set before the ad, and the master
    // volume itself is unchanged.
    EXPECT_TRUE(resets[0].Volume == 0.25F && resets[0].Pause);
    EXPECT_EQ(Audio::GetMaster().Volume, 0.25F);
}

}  // namespace
}  // namespace zezavedi::test
