/*
 * Runs the app rating module on a simulated phone and checks when its prompt comes, what an answer
 * to it leads to and what is remembered for later launches. Launch closes the engine and starts it
 * again, while saved data, the remote config and the fakes for ad bans and support messages carry
 * over, so one test can span several launches. Steps of the virtual clock stand for the days
 * between them. DistractUser plays the end of a round, at which the prompt may come up, and
 * Advance lets the view's fade finish before a test looks at it. The popup factory and the word
 * check on feedback are tested at the end without the module.
 */
#include <gmock/gmock.h>

#include "contracts/Services.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/engagement/AppRatingConfiguration.h"
#include "contracts/engagement/ICustomerSupport.h"
#include "contracts/engagement/IUserDistractions.h"
#include "core/bus/Messages.h"
#include "core/config/CoreConfiguration.h"
#include "core/storage/DataCache.h"
#include "core/util/time/DateTime.h"
#include "engagement/DebugPages.h"
#include "engagement/Modules.h"
#include "engagement/rating/AppRatingModule.h"
#include "engagement/rating/AppRatingView.h"
#include "engagement/rating/RatingTextChecker.h"
#include "engine/graphics/Image.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "localization/LocalizationController.h"
#include "native/dialogs/EditorUiDialog.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using namespace engagement;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double FadeSeconds = 0.5;

// Bans are kept as a set of ad types, whatever ban object is passed. A second AddBan for a type
// returns false and changes nothing, and a single RemoveBan lifts the ban, so an empty set shows
// that the view has given back what it took.
struct BanCounter : IAdVisibilityBanManager {
    BanEvent& OnVisibilityBanAdded() override { return Changed; }
    BanEvent& OnVisibilityBanRemoved() override { return Changed; }
    bool CanBeShown(AdType type) const override { return !Banned.contains(type); }
    std::vector<AdVisibilityBan> BansOf(AdType) const override { return {}; }
    bool AddBan(AdType type, const AdVisibilityBan&) override { return Banned.insert(type).second; }
    bool RemoveBan(AdType type, const AdVisibilityBan&) override { return Banned.erase(type) > 0; }
    void RemoveAllBans(AdType) override {}

    // Both getters hand out this one event, and the fake doesn't raise it, so a listener hears
    // nothing of AddBan or RemoveBan.
    BanEvent Changed;
    std::set<AdType> Banned;
};

// Keeps the messages in the order in which they were sent. An empty message still adds an entry,
// which lets a test tell empty feedback from none.
struct SupportDesk : PlaceholderCustomerSupport {
    void SendAppRatingMessage(std::string message) override { Tickets.push_back(message); }

    std::vector<std::string> Tickets;
};

class AppRatingTest : public ModuleTest {
protected:
    AppRatingTest() { LoadConfigurations<CoreConfiguration, AppRatingConfiguration>(); }

    /// Every call but the first is a new launch on the same phone.
    void Launch(std::string_view profile = "{}") {
        TheEngine->Close();
        StartPhone(profile);
        // IsManual is read here, so a test has to set it before Launch. The doubled braces print
        // single ones; the lone pair takes the value of IsManual.
        ReplaceConfigurationFile(TypeOf<AppRatingConfiguration>(),
                                 fmt::format(R"({{"Enabled": true, "IsHandledManually": {},
                                                  "AppRatingTemplate": "View"}})",
                                             IsManual));
        LocalizationController::Load();
        // The name has to match AppRatingTemplate in the configuration above, by which the view is
        // found.
        Templates::Register("View", BuildAppRatingView);
        StartModules(
            {DeclareUserDistractionsModule(), DeclareAppRatingModule(), Given<IRemoteConfig>(Remote)});
        // The services are assigned anew in each launch, but the fakes belong to the fixture, so
        // bans and messages from an earlier launch are still in them.
        Services::Assign<IAdVisibilityBanManager>(&Bans);
        Services::Assign<ICustomerSupport>(&Support);
    }

    /// Which of so many ends of rounds brings the view, counted from 1; 0 if none does.
    int RoundEndOfPrompt(int roundEnds = 12) {
        for (int count = 1; count <= roundEnds; ++count) {
            Services::UserDistractions()->DistractUser();
            Advance(FadeSeconds);
            // The view is left open on return, and counting begins at 1 again in the next call. A
            // caller that spreads round ends over several calls has to add them up itself.
            if (IsShown()) {
                return count;
            }
        }
        return 0;
    }

    // This shows the view without asking whether it is due, unlike TryShowFakeAppRating. The
    // feedback test needs that to open it again right after an answer.
    void ShowView() {
        Rating().ShowFakeAppRating();
        Advance(FadeSeconds);
    }

    // With 0 stars no star is tapped, and an empty button name leaves the dialog by the back key.
    // The frames before and after give the dialog time to open and the answer time to take effect.
    void AnswerNativeDialog(int stars, std::string_view button) {
        Rating().ShowNativeRatingPopup();
        RunFrames(5);
        if (stars > 0) {
            User.Tap(fmt::format("Star{}", stars));
        }
        button.empty() ? User.Back() : User.TapText(button);
        RunFrames(8);
    }

    int StoreVisits() const { return Calls.Count("NativePackageManager", "launchStoreForApp"); }
    static bool IsShown() { return Ui::Sees("AppRatingView/Backdrop"); }
    static AppRatingModule& Rating() { return Started<AppRatingModule>(); }
    // Reads the saved record, not the module's own state, so a check on it also proves that the
    // change was stored. There has to be a record, or value() fails the test.
    static IAppRating::StoredData Stored() {
        return DataCache::LoadData<IAppRating::StoredData>("AppRatingModuleData").value();
    }

    bool IsManual = false;
    FakeRemoteConfig Remote;
    BanCounter Bans;
    SupportDesk Support;
    Ui User{TheEngine};
};

TEST_F(AppRatingTest, WritesNothingUntilTheFrameThatEndedTheRoundIsComplete) {
    // The record can be seen in the cache at once, but a kill with 0 frames run loses it, while
    // after 1 frame it survives. With 0 tried first, the second pass also starts without a record.
    for (const int frames : {0, 1}) {
        Launch();
        Rating().ShowFakeAppRating();
        ASSERT_TRUE(DataCache::HasData("AppRatingControllerDataV2"));
        RunFrames(frames);
        KillAndRelaunch();
        EXPECT_EQ(DataCache::HasData("AppRatingControllerDataV2"), frames == 1);
    }
}

TEST_F(AppRatingTest, ComesAtTheEleventhRoundEndCountedAcrossLaunchesButNotOffline) {
    Launch();
    EXPECT_EQ(RoundEndOfPrompt(6), 0);
    Launch();
    // Six round ends passed in the first launch, so the fifth in this one is the eleventh in
    // total. Had the count started again, the result would be 11.
    EXPECT_EQ(RoundEndOfPrompt(), 5);
    EXPECT_TRUE(Ui::SeesText("Enjoying Zezavedi?"));
    EXPECT_THAT(Bans.Banned, ElementsAre(AdType::Footer, AdType::Mrec));

    Clock::AdvanceVirtual(30 * 24h);
    Launch(R"({"network": "none"})");
    // The 30 days rule out the interval between prompts as the reason for the 0; what differs is
    // the network. The saved count of 13 is above the 11 round ends played before, so ends without
    // a network still count.
    EXPECT_EQ(RoundEndOfPrompt(3), 0);
    EXPECT_EQ(Stored().EventCount, 13);
}

TEST_F(AppRatingTest, ComesAgainOnlyAfterTheIntervalWhichTheServerMayChange) {
    Launch();
    ShowView();
    // The default interval is 7 days, and showing the view by ShowView starts it too. One minute
    // short of it the prompt is refused, and with that minute added it is allowed.
    Clock::AdvanceVirtual(7 * 24h - 1min);
    EXPECT_FALSE(Rating().TryShowFakeAppRating());
    Clock::AdvanceVirtual(1min);
    EXPECT_TRUE(Rating().TryShowFakeAppRating());

    // The successful try above started a new interval. 49 hours are less than 7 days but more than
    // 2 days, which are 48 hours, so the same moment is refused by default and allowed once the
    // fetched value applies, without another launch.
    Clock::AdvanceVirtual(49h);
    Launch();
    EXPECT_FALSE(Rating().TryShowFakeAppRating());
    Remote.Fetch({{"AppRatingConfig", R"({"AppRatingDaysInterval": 2})"}});
    EXPECT_TRUE(Rating().TryShowFakeAppRating());
}

TEST_F(AppRatingTest, FiveStarsOpenTheStoreAndEndTheAsking) {
    Launch();
    ShowView();
    User.Tap("FiveStars");
    // Checked before the fade-out has run: the ads get their places back as soon as the answer is
    // given.
    EXPECT_THAT(Bans.Banned, IsEmpty());
    Advance(FadeSeconds);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(StoreVisits(), 1);
    // Compares the start of the raw JSON, so the key, the field names and their order are fixed by
    // this test. A change to them would affect records already saved on phones.
    EXPECT_THAT(*DataCache::LoadString("AppRatingControllerDataV2"),
                HasSubstr(R"({"LastButtonPressed":"FiveStars","HasSubmittedAFakeReview":false,)"));

    Clock::AdvanceVirtual(30 * 24h);
    Launch();
    EXPECT_EQ(RoundEndOfPrompt(), 0);
}

TEST_F(AppRatingTest, FeedbackIsFiledEvenIfEmptyAndOnlyThatAboutAdsBringsThePromotion) {
    Launch();
    int promotions = 0;
    // One counter serves both passes, so the 1 expected below means that the text about ads raised
    // it and the empty one didn't.
    Rating().PassGamePromotionPopup([&promotions] { ++promotions; });
    for (const std::string text : {"Too many ads", ""}) {
        ShowView();
        User.Tap("OneToFourStars");
        User.Tap("Opinion");
        User.Type(text);
        User.Tap("Submit");
        // The second tap comes while the view is closing and must not file the same feedback
        // twice; two passes give exactly two tickets.
        User.Tap("Submit");
        Advance(FadeSeconds);
        EXPECT_FALSE(IsShown());
    }
    EXPECT_THAT(Support.Tickets, ElementsAre("Too many ads", ""));
    EXPECT_EQ(promotions, 1);

    Clock::AdvanceVirtual(30 * 24h);
    EXPECT_FALSE(Rating().TryShowFakeAppRating());
}

TEST_F(AppRatingTest, TheViewIgnoresInputWhileItFadesInAndEveryWayOutLiftsTheBan) {
    Launch();
    // With the scale at 0 game time stands still, so the view can only fade in and out if its fade
    // runs on unscaled time.
    Time::SetScale(0);
    const std::vector<Action> waysOut{[this] { User.Tap("Close"); }, [this] { User.Tap(Vec2(20, 20)); },
                                      [this] { User.Back(); }};
    for (const Action& leave : waysOut) {
        Rating().ShowFakeAppRating();
        // After 3 frames the fade-in is still under way, so the first attempt to leave has to be
        // ignored.
        RunFrames(3);
        leave();
        // Cancelling the tweens cuts the fade-in short. The view must still be there afterwards
        // and accept input, or the second attempt to leave would fail.
        Tweens::CancelAll();
        Advance(2 * FadeSeconds);
        ASSERT_TRUE(IsShown());

        leave();
        Advance(FadeSeconds);
        EXPECT_FALSE(IsShown());
        EXPECT_THAT(Bans.Banned, IsEmpty());
    }
}

TEST_F(AppRatingTest, TheScrollBarShowsOnlyWhileTheFeedbackDoesNotFit) {
    Launch();
    ShowView();
    User.Tap("OneToFourStars");
    User.Tap("Opinion");
    // The reference is kept across the second ShowView below, so the test relies on the view
    // keeping this handle when it is shown again.
    const Image& handle = *Scenes::FindObject("Handle")->Get<Image>();
    User.Type("Short");
    EXPECT_FALSE(handle.IsEnabled());
    User.Type(std::string(600, 'w'));
    EXPECT_TRUE(handle.IsEnabled());
    // Showing the view again while it holds 600 letters has to clear what was typed, which hides
    // the handle.
    ShowView();
    EXPECT_FALSE(handle.IsEnabled());
}

TEST_F(AppRatingTest, AnOlderRecordEndsTheAskingForGood) {
    DataCache::SaveLong("AppRatingControllerData", 123);
    Launch();
    EXPECT_FALSE(DataCache::HasData("AppRatingControllerData"));
    // The first launch moved the old value to the new key and deleted the old one. This launch
    // finds just the new record, so the refusal has to come from what was saved there.
    Launch();
    EXPECT_FALSE(Rating().TryShowFakeAppRating());
    EXPECT_THAT(*DataCache::LoadString("AppRatingControllerDataV2"),
                HasSubstr(R"("LastTimeUserTriedToRate":123})"));
}

TEST_F(AppRatingTest, ADamagedRecordOfTheViewIsReportedAndEndsTheAsking) {
    DataCache::SaveString("AppRatingControllerDataV2", "{broken");
    Launch();
    // An unreadable record counts as a reason not to ask, not as a new player who may be asked.
    EXPECT_FALSE(Rating().TryShowFakeAppRating());
    EXPECT_THAT(TakeLog(LogLevel::Error), SizeIs(1));
}

TEST_F(AppRatingTest, OnlyManualModeCountsTriggeredEvents) {
    Launch();
    Rating().TriggerEvent();
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("handled automatically")));

    IsManual = true;
    Launch();
    Services::UserDistractions()->DistractUser();
    Rating().TriggerEvent();
    // Two things are left out of this 1: the trigger refused in automatic mode during the first
    // launch, and the round end just played, which doesn't count in manual mode.
    EXPECT_EQ(Stored().EventCount, 1);
}

TEST_F(AppRatingTest, LaterOrBackInTheNativeDialogHoldsThePromptOffForADayAndNeverForGood) {
    Launch();
    EXPECT_EQ(RoundEndOfPrompt(10), 0);
    AnswerNativeDialog(0, "Later");
    Clock::AdvanceVirtual(23h);
    EXPECT_EQ(RoundEndOfPrompt(1), 0);
    // Back starts the day again. At the next check 46 hours have passed since Later but 23 since
    // Back, so the prompt stays away; one more hour completes the day.
    AnswerNativeDialog(0, "");
    Clock::AdvanceVirtual(23h);
    EXPECT_EQ(RoundEndOfPrompt(1), 0);
    Clock::AdvanceVirtual(1h);
    EXPECT_EQ(RoundEndOfPrompt(1), 1);

    AnswerNativeDialog(0, "Never");
    Clock::AdvanceVirtual(30 * 24h);
    Launch();
    EXPECT_EQ(RoundEndOfPrompt(), 0);
    EXPECT_EQ(Stored().EventCount, 13);
}

TEST_F(AppRatingTest, TheNativeDialogsFollowUpDependsOnTheStars) {
    Launch();
    // Rate without a star isn't taken as an answer: after OK the question is on the screen again
    // and RateClicked stays false.
    AnswerNativeDialog(0, "Rate");
    User.TapText("OK");
    RunFrames(8);
    EXPECT_TRUE(Ui::SeesText("Enjoying Zezavedi?"));
    EXPECT_FALSE(Rating().Data().RateClicked);

    AnswerNativeDialog(3, "Rate");
    User.TapText("OK");
    EXPECT_TRUE(Stored().RateClicked);

    AnswerNativeDialog(4, "Rate");
    // Neither the 3 stars before nor the 4 stars alone open the store. With 4 it takes a second
    // step, the tap on Write a review.
    EXPECT_EQ(StoreVisits(), 0);
    User.TapText("Write a review");
    RunFrames(5);
    EXPECT_EQ(StoreVisits(), 1);
}

TEST_F(AppRatingTest, TheDebugPageCountsEventsAndMakesWayForTheView) {
    Launch();
    const PageTester page(DeclareAppRatingDebugMenu());
    page.Press("Increase Event Count");
    // The line break in the expected text keeps a count such as 10 from passing as 1.
    EXPECT_THAT(page.Value("Data"), HasSubstr("EventCount: 1\n"));
    page.Press("Force Show Fake AppRating");
    Advance(FadeSeconds);
    User.Tap("OneToFourStars");
    EXPECT_TRUE(Ui::Sees("Submit"));
}

using AppRatingPopupTest = EngineTest;

TEST_F(AppRatingPopupTest, OffAndroidOnlyIosReportsAnAnswerAndOnlyTheEditorShowsAnAlert) {
    // The last case is the editor with Android as its platform, so it shows that IsEditor
    // outweighs the platform.
    for (const auto& [platform, isEditor, reminders] : {std::tuple{RuntimePlatform::Ios, false, 1},
                                                        {RuntimePlatform::Desktop, false, 0},
                                                        {RuntimePlatform::Android, true, 0}}) {
        Settings.Application.Platform = platform;
        Settings.Application.IsEditor = isEditor;
        Relaunch();
        const auto popup = AppRatingPopupFactory::CreateImplementation({});
        int heard = 0;
        // A popup without this interface has no way to report an answer, so heard stays 0 for it.
        // The listener is added before the popup is shown, because iOS reports the reminder during
        // that call.
        if (auto* answering = dynamic_cast<IAppRatingCustomPopup*>(popup.get())) {
            answering->OnRemindMeLater.Add(Scope, [&heard] { ++heard; });
        }
        popup->ShowRatingPopup();
        EXPECT_EQ(heard, reminders);
        EXPECT_EQ(Scenes::Find<EditorUiDialog>() != nullptr, isEditor);
    }
}

TEST(RatingTextCheckerTest, FindsWholeWordsForAdsInAnyCaseWithOrWithoutTheirLastLetter) {
    // A lone "a" counts because it is "ad" without its last letter. The Greek word in capitals
    // needs case folding beyond ASCII.
    for (const char* text :
         {"No ADS!", "a", "zu viel werbung", "ΔΙΑΦΗΜΙΣΕΙΣ", "la publicité.", "reklam yapma"}) {
        EXPECT_TRUE(RatingTextChecker::CheckText(text)) << text;
    }
    // In "bad luck" and "ladder" the word is only part of a longer one. "éads" shows that an
    // accented letter also belongs to the word, and the last text that bytes which aren't valid
    // UTF-8 are refused without an exception.
    for (const char* text : {"", "adventure", "bad luck", "ladder", "éads", "\xFF(["}) {
        EXPECT_FALSE(RatingTextChecker::CheckText(text)) << text;
    }
}

}  // namespace
}  // namespace zezavedi::test
