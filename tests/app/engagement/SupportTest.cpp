// The help centre, the contact form and their tickets in the whole game.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/privacy/LegalPageTest.h"
#include "contracts/Services.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/engagement/ICustomerSupport.h"
#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/util/BuildInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/ScreenCheck.h"

namespace zezavedi::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Opens customer support in the running game and reads what it files from the phone's folder,
// where tickets are numbered from 1. The ban counter shows whether support still holds ads back.
class SupportTest : public LegalPageTest {
protected:
    // The patch is a complete JSON object, so the default "{}" changes nothing.
    void LaunchToMenu(std::string_view patch = "{}", std::string_view device = "phone") {
        LaunchGame(patch, device);
        ReachMenu();
        Advance(1);
    }

    // The ids go between the brackets of a JSON list as they are. An empty text gives an empty
    // list, and support then opens with the form instead of the help centre.
    void ShowOnlyCategories(std::string_view ids) {
        OverrideAsset("Configurations/CustomerSupportConfiguration.json",
                      fmt::format(R"({{"Enabled": true, "FaqIDs": [{}]}})", ids));
    }

    void OpenSupport() {
        Services::CustomerSupport()->OpenContactUs();
        Advance(2);
    }

    /// After the remote configuration has been fetched, whose failure is logged as an error.
    void LoseNetwork() {
        // A failing ASSERT leaves just this helper, not the test that called it, and needs it to
        // return void.
        ASSERT_TRUE(
            AdvanceUntil([] { return Services::RemoteConfig()->Status() == RemoteConfigStatus::Fetched; }));
        Application::SetReachability(NetworkReachability::NotReachable);
    }

    // Takes the field's name without its ending: "Email" taps "Email/Input", and the typing goes
    // to what was tapped.
    void Fill(const std::string& field, const std::string& text) {
        User.Tap(field + "/Input");
        User.Type(text);
    }

    // Fills in the three fields that the form checks, with values it accepts, and leaves the
    // category as it is.
    void FillAndSend() {
        Fill("Name", "Ada");
        Fill("Email", "ada@example.com");
        Fill("Message", "Hello");
        Press("Send");
    }

    /// Null when there is none.
    json Ticket(int number = 1) {
        // A missing file is read as the text "null", which parses to a JSON null. A file that is
        // not valid JSON throws and so fails the test.
        return json::parse(
            Files::Read(ThePhone().Folder() / fmt::format("tickets/{}.json", number), LargestTestFileBytes)
                .value_or("null"));
    }

    // Adds up the bans of both ad types, so an open help centre, which bans footer and Mrec,
    // counts two.
    static int SupportBans() {
        int count = 0;
        for (const AdType type : {AdType::Footer, AdType::Mrec}) {
            for (const AdVisibilityBan& ban : Services::AdVisibilityBanManager()->BansOf(type)) {
                count += ban.BanReason() == "Zendesk On Screen" ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(SupportTest, AContactTicketHoldsTheMessageTheDeviceAndTheStateOfTheGame) {
    LaunchGame();
    OpenLegalPage();
    Services::Mediator()->Send(CustomKey{.Key = "first", .Value = "1"});
    // A key without a name must not reach the ticket; the last field checked below has nothing
    // between first and second.
    Services::Mediator()->Send(CustomKey{.Key = "", .Value = "ignored"});
    Services::Mediator()->Send(CustomKey{.Key = "second", .Value = "2"});
    User.Tap("ContactUs");
    EXPECT_TRUE(Ui::Sees("LoadingScreen"));
    Advance(2);
    EXPECT_FALSE(Ui::Sees("LoadingScreen"));
    // Changed after support has opened and before the message is sent. The ticket must hold the
    // new value, 3, and still list first ahead of second.
    Services::Mediator()->Send(CustomKey{.Key = "first", .Value = "3"});

    Press("Write");
    // The category is chosen by hand here. It shows up twice in the ticket: as a line of the body
    // and as the first custom field.
    Press("Category/Input");
    User.TapText("Ideas, feedback");
    Press("Attach");
    Press("Screenshot_2.png");
    FillAndSend();
    EXPECT_TRUE(Ui::Sees("Filed"));

    // The expected version, device and system are read from the running game, so the test need not
    // change with them.
    const ApplicationInfo& app = Application::Info();
    const json ticket = Ticket();
    const json& request = ticket["request"];
    // A list of pairs that start with a string becomes a JSON object, so this compares both
    // entries whatever their order.
    EXPECT_EQ(request["requester"], json({{"email", "ada@example.com"}, {"name", "Ada"}}));
    EXPECT_EQ(ticket["identity"], request["requester"]);
    EXPECT_EQ(ticket["attachments"], json({"Screenshot_2.png"}));
    EXPECT_EQ(request["subject"], "Zezavedi Hollin Android v" + app.Version);
    EXPECT_EQ(request["tags"], json({"ticket_type_contact_us"}));
    // The player's text comes first and the facts about game and device follow, separated by a
    // line that holds a single space.
    EXPECT_EQ(
        request["comment"]["body"],
        fmt::format("Hello \n \nCategory: Ideas, feedback\nApp Name: Zezavedi\nApp Display Name: Zezavedi\n"
                    "Device Model: {}\nOperation System: {}\nLanguage: English\nDevice Language: English\n"
                    "Country: US\nApp Version: {}\nScreen Dimension: 1080 x 1920 pixels",
                    app.DeviceModel, app.OperatingSystem, app.Version));

    std::vector<std::string> fields;
    for (const json& field : request["custom_fields"]) {
        // Reading the value as a string throws for any other type, so numbers such as the screen's
        // width must have been written as text.
        fields.push_back(field["id"].dump() + "=" + field["value"].get<std::string>());
    }
    // The order of the fields counts too. Of the last one, just the id and the custom keys are
    // checked.
    EXPECT_THAT(
        fields,
        ElementsAre(
            "11600198080285=ideas__feedback", "19434002376349=com.example.zezavedi", "19434027132445=Hollin",
            "19434034512413=Zezavedi", "360000039705=os_android", "360000039725=devicetype_mobile",
            "19434312170013=normal", "19434345809053=" + app.Version,
            fmt::format("19434355481629={}", BuildNumber::GetBuildNumber()),
            "19434379805981=" + FrameworkVersion::Get(), "19434396480413=" + app.Version,
            "360011825718=" + app.OperatingSystem, "19434472062109=ZZV", "22458998604957=ZZV",
            "22199971314717=" + app.DeviceModel, "22200015601437=1080", "22200025948957=1920",
            "22200032348957=420", "22479554377245=English", "22479592302237=US", "22479562075549=English",
            "28098613135133=" + app.DeviceId,
            testing::AllOf(testing::StartsWith("28248629280285="), HasSubstr("first: 3\nsecond: 2\n"))));
}

TEST_F(SupportTest, WithoutCategoriesTheFormOpensAndRemembersOnlyWhoWrote) {
    // No categories, so there is no help centre to pass through.
    ShowOnlyCategories("");
    LaunchToMenu();
    OpenSupport();
    EXPECT_EQ(Ui::Find("Category/Input/Label").Text, "General question");
    // The address lacks an ending after "example", and name and message stay empty, so all three
    // fields must complain.
    Fill("Email", "ada@example");
    Press("Send");
    EXPECT_TRUE(Ui::Sees("Name/Validation") && Ui::Sees("Email/Validation") &&
                Ui::Sees("Message/Validation"));
    // A refused form files nothing.
    EXPECT_TRUE(Ticket().is_null());
    Press("Card/Close");

    OpenSupport();
    FillAndSend();
    Press("Done");
    OpenSupport();
    // Name and address outlive the sent form, while the message must not turn up in the next one.
    EXPECT_EQ(Preferences::GetString("zendeskName"), "Ada");
    EXPECT_TRUE(Ui::SeesText("ada@example.com"));
    EXPECT_FALSE(Ui::SeesText("Hello"));
    // The form was opened three times, yet the support kit is started once.
    EXPECT_EQ(Calls.Count("SupportDesk", "Initialize"), 1);
}

TEST_F(SupportTest, TheHelpCentreListsTheConfiguredCategoriesAndBansAdsUntilItIsGone) {
    ShowOnlyCategories("1");
    LaunchToMenu();
    OpenSupport();
    // One ban for the footer and one for the Mrec.
    EXPECT_EQ(SupportBans(), 2);
    // An exact count, so a category that is listed twice fails as well.
    EXPECT_EQ(std::ranges::count(Ui::Texts(), "Playing"), 1);
    EXPECT_TRUE(Ui::SeesText("Your games"));
    EXPECT_FALSE(Ui::SeesText("Ads and your data") || Ui::Sees("Details"));

    Press("Article_111");
    User.Back();
    Press("Article_122");
    EXPECT_TRUE(Ui::SeesText("There is no level to choose: it follows the score."));
    EXPECT_THAT(Ui::Texts(), testing::Each(testing::Not(HasSubstr("A tile must show"))));
    // The first step back leaves the article and the second closes the centre. Neither may go on
    // to the question about quitting.
    User.Back();
    User.Back();
    EXPECT_FALSE(Ui::Sees("HelpCenter") || Ui::Sees("QuitQuestion"));
    EXPECT_EQ(SupportBans(), 0);

    OpenSupport();
    // Destroying the object skips the regular way of closing, and the bans must go all the same.
    Scenes::FindObject("Zendesk")->Destroy();
    EXPECT_EQ(SupportBans(), 0);
    // After that, support has to build itself anew when asked again.
    OpenSupport();
    EXPECT_TRUE(Ui::Sees("Article_111"));
}

TEST_F(SupportTest, RatingFeedbackIsFiledUnseenEvenWhenEmpty) {
    LaunchToMenu();
    // The second message follows without a pause, and both must be filed although the support kit
    // is started just once.
    Services::CustomerSupport()->SendAppRatingMessage("");
    Services::CustomerSupport()->SendAppRatingMessage("More themes");
    Advance(2);
    // Input stays free and no ads are banned, since feedback goes out without a screen of its own.
    EXPECT_FALSE(Input::IsCaptured());
    EXPECT_EQ(SupportBans(), 0);
    EXPECT_EQ(Calls.Count("SupportDesk", "Initialize"), 1);
    // The order of the two tickets is left open. The texts are compared with their JSON quotes,
    // which tells an empty body from a missing one, as that would read null.
    EXPECT_THAT((std::vector{Ticket(1)["request"]["comment"]["body"].dump(),
                             Ticket(2)["request"]["comment"]["body"].dump()}),
                testing::UnorderedElementsAre(R"("")", R"("More themes")"));
    const json request = Ticket()["request"];
    // The player has given no name or address here, so a fixed sender stands in the ticket.
    EXPECT_EQ(request["requester"], json({{"email", "zzv@zzv.com"}, {"name", "App Rating User"}}));
    EXPECT_EQ(request["tags"], json({"ticket_type_app_rating"}));
    EXPECT_EQ(request["subject"], fmt::format("Rating Feedback Zezavedi Hollin Android {} {}",
                                              Application::Info().Version, BuildNumber::GetBuildNumber()));
    // One field fewer than the twenty-three of the contact ticket above.
    EXPECT_EQ(request["custom_fields"].size(), 22);
}

TEST_F(SupportTest, ATicketIsNeverFiledThroughALinkAtTheFolderOfTickets) {
    const std::filesystem::path elsewhere = Folder.Path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    LaunchToMenu();
    // The link has to be made after the launch, when the phone has its folder, and before the
    // first ticket, since creating it fails if "tickets" already exists.
    std::filesystem::create_directory_symlink(elsewhere, ThePhone().Folder() / "tickets");
    Services::CustomerSupport()->SendAppRatingMessage("More themes");
    Advance(2);
    // The link is not followed: its target stays empty, and the refusal is logged as a warning.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
    EXPECT_TRUE(Ticket().is_null());
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(HasSubstr("could not be filed")));
}

TEST_F(SupportTest, AnSdkThatDoesNotStartLeavesNoLoadingScreenAndNoBan) {
    // The kit may never answer, report a failure or throw; the game must treat the three alike.
    for (const char* outcome : {"silent", "fail", "throw"}) {
        SCOPED_TRACE(outcome);
        LaunchToMenu(
            fmt::format(R"({{"calls": {{"SupportDesk.Initialize": {{"outcome": "{}"}}}}}})", outcome));
        Services::CustomerSupport()->OpenContactUs();
        // Still loading after 5.3 seconds and done a second later, so the time limit lies in
        // between, whichever way the start went wrong.
        Advance(5.3);
        EXPECT_TRUE(Ui::Sees("LoadingScreen"));
        Advance(1);
        EXPECT_FALSE(Input::IsCaptured());
        EXPECT_EQ(SupportBans(), 0);
        // The exception is looked up as the last one sent; if there was none, value() throws and
        // the test fails.
        EXPECT_THAT(MessageOf(Services::Mediator()->TryGetLastMessage<LogException>().value().Exception),
                    HasSubstr("timed out"));

        // The second attempt ends at an error page, and closing that must lift the bans as well.
        OpenSupport();
        EXPECT_TRUE(Ui::Sees("ErrorView"));
        Press("Card/Close");
        EXPECT_EQ(SupportBans(), 0);
    }
}

TEST_F(SupportTest, AMessageSurvivesALostNetworkAndIsFiledOnce) {
    ShowOnlyCategories("");
    LaunchToMenu();
    // The network goes once the menu is reached, so the launch itself is not affected.
    LoseNetwork();
    OpenSupport();
    FillAndSend();
    EXPECT_TRUE(Ui::Sees("ErrorView"));
    EXPECT_TRUE(Ticket().is_null());

    Application::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Nothing is typed again: the retry has to send the message that the form still holds.
    Press("Retry");
    EXPECT_TRUE(Ui::Sees("Filed"));
    EXPECT_THAT(Ticket()["request"]["comment"]["body"].get<std::string>(), testing::StartsWith("Hello"));
    // The failed attempt must not be filed belatedly as a second ticket.
    EXPECT_TRUE(Ticket(2).is_null());
}

TEST_F(SupportTest, EveryLanguageHasEveryArticle) {
    // Gathers the ids of all lists in a help file, in the order of the file.
    const auto idsIn = [](const std::string& file) {
        std::vector<int> ids;
        for (const json& list : json::parse(Resources::RequireText(file))) {
            for (const json& item : list) {
                ids.push_back(item.at("id"));
            }
        }
        return ids;
    };
    // Takes the languages from the dictionaries, so a new one needs a help file of the same name.
    // Comparing whole lists demands the same ids in the same order as in English.
    for (const std::filesystem::path dictionary : Resources::List("localization")) {
        EXPECT_EQ(idsIn("help/" + dictionary.filename().string()), idsIn("help/en.json")) << dictionary;
    }
}

class SupportScreens : public SupportTest,
                       public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(SupportScreens, NothingIsClippedOrCovered) {
    const auto [device, language] = GetParam();
    // Makes sure that the page is really open before checking it, and adds its name to the variant
    // to keep the five pages of a run apart.
    const auto check = [variant = device + "-" + language](const std::string& page) {
        ASSERT_TRUE(Ui::Sees(page));
        CheckScreen("Zendesk", 0, variant + "-" + page);
    };
    LaunchToMenu(fmt::format(R"({{"language": "{}"}})", language), device);
    OpenSupport();
    check("HelpCenter");
    Press("Article_112");
    check("ArticlePage");
    Press("Write");
    // Sending the empty form brings up its validation messages, so the form is checked with those
    // in place.
    Press("Send");
    check("ContactForm");
    // Sending without a network leads to the error page, and the retry below to the last one.
    LoseNetwork();
    FillAndSend();
    check("ErrorView");
    Application::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Press("Retry");
    check("Filed");
}

INSTANTIATE_TEST_SUITE_P(On, SupportScreens,
                         testing::Combine(testing::Values("phone", "notch-phone", "tablet"),
                                          testing::Values("en", "de", "el")));

}  // namespace
}  // namespace zezavedi::test
