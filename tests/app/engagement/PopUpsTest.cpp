// The rating prompt, notifications and updates in the whole game.
#include <gmock/gmock.h>

#include "app/match/MatchTest.h"
#include "contracts/Services.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/engagement/IAppRating.h"
#include "contracts/engagement/IUserDistractions.h"
#include "core/bus/IMediator.h"
#include "core/storage/DataCache.h"
#include "core/util/time/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "support/ScreenCheck.h"

namespace zezavedi::test {
namespace {

using game::GameModes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Names = std::vector<std::string>;

// A pop-up is due by rounds played, by days passed or by what an earlier launch stored. The tests
// therefore launch repeatedly with a shifted clock, write counters before a launch, and let the
// bot play whole rounds.
class PopUpsTest : public MatchTest {
protected:
    // Rounds are played one after another, so the bot has to carry on when a match ends in
    // between.
    PopUpsTest() { TheBot.StartsNextMatch = true; }

    /// No fullscreen ad comes between the player and a pop-up.
    static std::string Profile(int daysLater, std::string_view members = R"("debugBuild": false)") {
        // Three days later gives an offset of 259200 seconds. The members follow a comma, so the
        // default names a harmless one to keep the JSON valid.
        return fmt::format(R"({{"mediation": {{"fill": false}}, "clockOffsetSeconds": {}, {}}})",
                           daysLater * 24 * 3600, members);
    }

    // Ten events are already counted, so the next round end is the eleventh, the one at which the
    // first test sees the rating. It must be stored before the launch that is to find it.
    static void MakeRatingDue() {
        DataCache::SaveData(
            "AppRatingModuleData",
            IAppRating::StoredData{.EventCount = 10, .DateFirstLaunched = DateTime(2020, 1, 1).ToBinary()});
    }

    /// Plays to the end of a round, and names the pop-ups that it brings.
    Names PlayRound() {
        bool hasEnded = false;
        // The listener writes to a local variable, so it gets an owner that is just as
        // short-lived. Being declared after that variable, the owner is destroyed before it.
        Owner listener;
        Services::Mediator()->Listen<RoundFinished>(listener, [&hasEnded] { hasEnded = true; });
        EXPECT_TRUE(TheBot.PlayUntil([&hasEnded] { return hasEnded; }, 600));
        // Gives a pop-up time to appear after the round has ended.
        Advance(1);
        Names shown{"AppRatingView", "NotificationPermission", "UpdateInstallation"};
        // Keeps the names that have an object in the scene. The result follows the order of this
        // list, not the order of appearance.
        std::erase_if(shown, [](const std::string& name) { return Scenes::FindObject(name) == nullptr; });
        return shown;
    }

    /// Launches the game again, whether it then reopens a match or shows its menu.
    void ComeBack(const std::string& profile) {
        LaunchGame(profile);
        Advance(15);
        if (FindMatch() == nullptr) {
            Open(GameModes::BLOCK);
        }
    }
};

TEST_F(PopUpsTest, ThePermissionIsAskedAtTheSeventhRoundEndAndTheRatingAtTheEleventhButNeverAfterFiveStars) {
    Begin(GameModes::BLOCK, Profile(0));
    for (int round = 1; round <= 10; ++round) {
        // Rounds one to ten must bring nothing but the permission at the seventh. A surprise ends
        // the test, since later counts would be off.
        ASSERT_EQ(PlayRound(), round == 7 ? Names{"NotificationPermission"} : Names()) << round;
    }
    ASSERT_THAT(PlayRound(), ElementsAre("AppRatingView"));
    User.Tap("FiveStars");
    Advance(1);
    EXPECT_TRUE(Ui::Sees("StorePage"));

    // With the permission granted, the rating is what could still come after thirty days, and five
    // stars have settled it.
    ComeBack(Profile(30, R"("notifications": {"permission": "granted"})"));
    EXPECT_THAT(PlayRound(), IsEmpty());
}

TEST_F(PopUpsTest, OfThreeThatAreDueEachRoundEndBringsOneAndTheUpdateComesFirst) {
    // Six round ends are counted, so the next one is the seventh and the permission falls due
    // together with the rating.
    DataCache::SaveInt("notifications_endround_events", 6);
    MakeRatingDue();
    const std::string offer = R"("appUpdate": {"version": 2, "downloadSeconds": 1})";
    LaunchGame(Profile(0, offer));
    ReachMenu();

    // The offer is not made on the first day but on the third, as the schedule test below shows,
    // hence the second launch.
    LaunchGame(Profile(3, offer));
    ReachMenu();
    User.TapText("Update");
    Open(GameModes::BLOCK);
    EXPECT_THAT(PlayRound(), ElementsAre("UpdateInstallation"));
    // Going on with the installation ends the running game, so the other two pop-ups need a new
    // launch.
    ASSERT_TRUE(AdvanceUntil(Application::IsQuitRequested));

    ComeBack(Profile(3, offer));
    // Braces evaluate the two rounds from left to right. Which pop-up comes first is left open,
    // but each round must bring exactly one.
    const std::vector<Names> following{PlayRound(), PlayRound()};
    EXPECT_THAT(following, UnorderedElementsAre(Names{"AppRatingView"}, Names{"NotificationPermission"}));
}

TEST_F(PopUpsTest, AnOfferedUpdateFollowsItsSchedule) {
    std::vector<int> offeredOn;
    // The days lie on both sides of the expected offers: 2 is too early, 9 is a day short of a
    // week after 3, and 60 shows that a third offer that was not taken up is the last.
    for (const int day : {0, 2, 3, 9, 10, 17, 60}) {
        LaunchGame(Profile(day, R"("appUpdate": {"version": 2})"));
        ReachMenu();
        if (Ui::Sees("UpdateConsent")) {
            offeredOn.push_back(day);
        }
    }
    EXPECT_THAT(offeredOn, ElementsAre(3, 10, 17));
}

TEST_F(PopUpsTest, LeavingSchedulesThePlanInThePlayersLanguageAndANotificationBringsThemBack) {
    const std::string phone =
        R"("language": "de", "notifications": {"permission": "granted", "openDue": true})";
    LaunchGame(Profile(0, phone));
    ReachMenu();
    // Closing the engine counts as leaving, and that is when the notifications are scheduled.
    TheEngine->Close();
    const Names calls = Calls.To("NotificationCenter");
    // Thirty-nine among five messages make seven full turns and four more, so a message comes
    // seven or eight times; the one below comes eight times.
    EXPECT_EQ(Calls.Count("NotificationCenter", "SendNotification"), 39);
    // The five messages take turns.
    EXPECT_THAT(
        calls, testing::Contains(testing::HasSubstr(R"("title":"Zezavedi","text":"Der Tisch ist)")).Times(8));

    LaunchGame(Profile(2, phone));
    ReachMenu();
    // The stored count shows that the second launch was credited to a notification.
    EXPECT_THAT(*DataCache::LoadString("local_notifications_data"),
                testing::HasSubstr(R"("CountOfOpenAppByNotification":1})"));
}

TEST_F(PopUpsTest, APhoneWithDamagedMemoriesStillStartsTheGame) {
    // The first launch gives the phone its folder, in which the two files are then replaced.
    LaunchGame(Profile(0));
    const std::filesystem::path phone = ThePhone().Folder();
    // Both files are well-formed JSON, but hold a value that does not fit: an unknown word here,
    // and a word in place of a number in the next.
    Files::WriteDurably(phone / "permissions.json", R"({"permission": "perhaps"})");
    Files::WriteDurably(phone / "updates.json", R"({"installedVersion": "two"})");
    LaunchGame(Profile(0));
    ReachMenu();
    // Other warnings may be logged as well; these two must be among them.
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::IsSupersetOf({testing::HasSubstr("permissions.json"),
                                                                   testing::HasSubstr("updates.json")}));
}

class RatingScreens : public PopUpsTest,
                      public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(RatingScreens, BothPartsAreWholeAndTheFeedbackBecomesATicket) {
    const auto [device, language] = GetParam();
    const std::string variant = device + "-" + language;
    MakeRatingDue();
    LaunchGame(Profile(0, fmt::format(R"("language": "{}")", language)), device);
    ReachMenu();
    // Asks for a distraction directly, which saves playing a round. The rating is due, so it is
    // the one that appears.
    Services::UserDistractions()->DistractUser();
    Advance(1);
    CheckScreen("Question", 0, variant);
    User.Tap("OneToFourStars");
    CheckScreen("Feedback", 0, variant);

    User.Tap("Opinion");
    User.Type("More themes");
    User.Tap("Submit");
    Advance(3);
    EXPECT_FALSE(Input::IsCaptured());
    // A missing ticket reads as empty text and fails the comparison instead of throwing.
    EXPECT_THAT(Files::Read(ThePhone().Folder() / "tickets/1.json", LargestTestFileBytes).value_or(""),
                testing::HasSubstr(R"("body": "More themes")"));
}

// Three pairs instead of all nine combinations, with each device and each language used once.
INSTANTIATE_TEST_SUITE_P(On, RatingScreens,
                         testing::Values(std::tuple("phone", "en"), std::tuple("notch-phone", "el"),
                                         std::tuple("tablet", "de")));

}  // namespace
}  // namespace zezavedi::test
