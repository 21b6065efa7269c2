/*
 * Checks which app an invitation goes to, which targets follow if it isn't shared, and what text
 * and image they get, mostly by reading the calls that reach a simulated share sheet. A phone
 * profile names the installed apps, the country or language and how an app answers, and Start
 * brings up the sharing modules on such a phone. Share works through its targets over the
 * following frames, so tests advance time before they look. For iOS a fake native side takes the
 * place of the share sheet, and the last tests call the sharers of single apps directly.
 */
#include <gmock/gmock.h>

#include "contracts/engagement/ShareConfiguration.h"
#include "engagement/DebugPages.h"
#include "engagement/Modules.h"
#include "engagement/sharing/NativeSharingIos.h"
#include "engagement/sharing/ShareManager.h"
#include "engine/graphics/Texture.h"
#include "engine/runtime/ApplicationState.h"
#include "localization/LocalizationController.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using namespace engagement;
using testing::ElementsAre;

// A piece of a JSON object without its braces, which Start adds, so that more members can follow
// it after a comma.
constexpr const char* BothApps = R"("installedApps": ["com.facebook.orca", "com.whatsapp"])";

class SharingTest : public ModuleTest {
protected:
    SharingTest() { LoadConfigurations<ShareConfiguration>(); }

    // Of the three braces on each side of the format, two print one brace and the third belongs to
    // the placeholder. An empty argument therefore gives {}, a phone without special settings.
    void Start(std::string_view members) {
        StartPhone(fmt::format("{{{}}}", members));
        LocalizationController::Load();
        StartModules({DeclareNativeSharing(), DeclareShareManager()});
    }

    // The first argument of Share is the package that gets the invitation, and an empty one means
    // the chooser. The list keeps the order of the calls, repeats included.
    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const sdk::JavaArguments& call : Calls.Arguments("ShareSheet", "Share")) {
            targets.push_back(call[0].As<std::string>());
        }
        return targets;
    }

    Ui User{TheEngine};
};

TEST_F(SharingTest, EachInstalledAppIsTriedOnceInTheCountrysOrderAndThenTheChooser) {
    const auto profile = [](const char* country, const char* messenger, const char* whatsApp) {
        return fmt::format(
            R"({}, "country": "{}", "sharing": {{"results": {{"com.facebook.orca": "{}", "com.whatsapp": "{}"}}}})",
            BothApps, country, messenger, whatsApp);
    };
    // Messenger comes first in the US and WhatsApp in Germany. "shared" ends the attempts, while
    // "notShared" and "unknown" lead on to the next target: in the third case both apps fail and
    // the chooser, the empty target, comes last. Without an installed app there is no priority and
    // the chooser is the first target.
    const struct {
        std::string Profile;
        std::optional<SharingApp> Priority;
        std::vector<std::string> Targets;
    } cases[] = {
        {profile("US", "shared", "shared"), SharingApp::facebook, {"com.facebook.orca"}},
        {profile("DE", "shared", "notShared"), SharingApp::whatsapp, {"com.whatsapp", "com.facebook.orca"}},
        {profile("US", "unknown", "notShared"),
         SharingApp::facebook,
         {"com.facebook.orca", "com.whatsapp", ""}},
        {R"("installedApps": ["com.whatsapp"])", SharingApp::whatsapp, {"com.whatsapp"}},
        {"", std::nullopt, {""}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Profile);
        Start(example.Profile);
        int timesTold = 0;
        Started<IShareManager>().Share({.OnShare = [&timesTold] { ++timesTold; }});
        Advance(1);
        EXPECT_EQ(Started<IShareManager>().AppPriority(), example.Priority);
        EXPECT_EQ(Targets(), example.Targets);
        // The caller hears of the invitation once, however many targets were tried before one took
        // it.
        EXPECT_EQ(timesTold, 1);
    }
}

TEST_F(SharingTest, TheConfiguredMessageWinsInThePlayersLanguageAndOnlyMessengerGetsNoImage) {
    Start(fmt::format(R"({}, "language": "de")", BothApps));
    Started<IShareManager>().Share({.CustomSharingMessage = "Ignored"});
    // The profile sets no results, so each share dialog waits for a tap. Cancelling in Messenger
    // leads to WhatsApp, cancelling there to the chooser, and the third tap shares. The time
    // before each tap lets the next dialog open.
    for (const char* answer : {"Abbrechen", "Abbrechen", "Teilen"}) {
        Advance(1);
        User.TapText(answer);
    }
    // In a raw string the backslashes are literal, which matches the call log, where line breaks
    // appear escaped.
    const std::string text = R"("Ich spiele Zezavedi. Probier es aus!\n\nhttps://example.com/zezavedi")";
    // A single app gets an empty title and subject; the chooser gets both.
    EXPECT_THAT(Calls.To("ShareSheet"),
                ElementsAre(R"(Share("com.facebook.orca","","",)" + text + ",[])",
                            R"(Share("com.whatsapp","","",)" + text + R"(,["Image.png"]))",
                            R"(Share("","Teilen über","Zezavedi",)" + text + R"(,["Image.png"]))"));
}

TEST_F(SharingTest, WithoutConfiguredTextsTheCallersCountAndNoImageOrCallbackIsNeeded) {
    // This configuration has no message, title or image, so the texts come from the caller or,
    // without one, from defaults. The address is added to either message after an empty line.
    ReplaceConfigurationFile(TypeOf<ShareConfiguration>(), R"({"Enabled": true, "ShareUrl": "url"})");
    Start("");
    Started<IShareManager>().Share();
    Started<IShareManager>().Share(
        {.CustomSharingMessage = "m", .CustomSharingPopupTitle = "t", .CustomSharingSubject = "s"});
    // The debug button names its target itself: WhatsApp isn't installed on this phone, and still
    // the call goes there, with a fixed text and no address.
    PageTester(DeclareSharingDebugMenu()).Press("Share WhatsApp");
    Advance(1);
    EXPECT_THAT(Calls.To("ShareSheet"),
                ElementsAre(R"(Share("","Share via","Zezavedi","Please check this app: \n\nurl",[]))",
                            R"(Share("","t","s","m\n\nurl",[]))",
                            R"(Share("com.whatsapp","","","Test text to share",[]))"));
}

TEST_F(SharingTest, OnIosAndInTheEditorTheInvitationTakesThatPlatformsWay) {
    using sdk::IosSocialApp;
    struct NativeSide : sdk::IIosSharing {
        // The answer comes before Post returns. WhatsApp fails, so Messenger has to be tried after
        // it, and the recorded order shows both.
        void Post(IosSocialApp app, const sdk::IosPost& /*post*/,
                  std::function<void(sdk::PostOutcome)> onEnded) override {
            Apps.push_back(app);
            onEnded(app == IosSocialApp::WhatsApp ? sdk::PostOutcome::Failed : sdk::PostOutcome::Successful);
        }
        std::vector<IosSocialApp> Apps;
    } native;
    const struct {
        RuntimePlatform Platform;
        bool IsEditor;
        std::vector<IosSocialApp> Posts;
        const char* Logged;
    } cases[] = {
        {RuntimePlatform::Ios, false, {IosSocialApp::WhatsApp, IosSocialApp::Messenger}, nullptr},
        {RuntimePlatform::Android, true, {}, "Show app chooser"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(static_cast<int>(example.Platform));
        // The list holds the iOS names of both apps and the Android package of WhatsApp, so one
        // profile serves both cases. In the editor the installed package must not lead to a real
        // share.
        StartPhone(R"({"country": "DE", "installedApps": ["whatsapp", "fb-messenger", "com.whatsapp"]})");
        // The platform has to be set after StartPhone and before StartModules, where the sharers
        // for it are chosen.
        PerLaunch<ApplicationState>().Info.Platform = example.Platform;
        PerLaunch<ApplicationState>().Info.IsEditor = example.IsEditor;
        sdk::Install<sdk::IIosSharing>(native);
        native.Apps.clear();
        LocalizationController::Load();
        StartModules({DeclareNativeSharing(), DeclareShareManager()});
        // Drops what was logged during the start, so that the check below sees just the messages
        // of Share.
        TakeLog(LogLevel::Info);

        Started<IShareManager>().Share();
        Advance(1);
        EXPECT_EQ(native.Apps, example.Posts);
        EXPECT_THAT(Calls.To("ShareSheet"), testing::IsEmpty());
        const std::vector<std::string> logged = TakeLog(LogLevel::Info);
        if (example.Logged != nullptr) {
            EXPECT_THAT(logged, testing::Contains(example.Logged));
        }
    }
}

TEST_F(SharingTest, TheAndroidSharersCallTheirPlugIn) {
    const std::pair<const char*, const char*> cases[] = {
        {"shared", "success"}, {"notShared", "cancel"}, {"unknown", "error"}};
    for (const auto& [result, expected] : cases) {
        Start(fmt::format(R"("sharing": {{"results": {{"Facebook": "{}"}}}})", result));
        std::string heard;
        // The callbacks add to one string, so an exact match proves that one of the three was
        // called, and once.
        Started<NativeSharing>().Facebook()->ShareImage(
            Texture(2, 2), {[&heard](auto&) { heard += "success"; }, [&heard] { heard += "cancel"; },
                            [&heard](auto&) { heard += "error"; }});
        // Empty callbacks have to be accepted for the same result, be it success, cancel or error.
        Started<NativeSharing>().Facebook()->ShareLink("url", {});
        Advance(1);
        EXPECT_EQ(heard, expected);
    }

    const NativeSharing& sharing = Started<NativeSharing>();
    // An empty text is left out of the call to Twitter, so the file name comes last. Instagram
    // takes no text, so "Dropped" doesn't reach its plug-in.
    sharing.Twitter()->ShareImage("a.png", "");
    sharing.Twitter()->ShareImage("a.png", "Look");
    sharing.Instagram()->ShareImage("a.png", "Dropped");
    EXPECT_THAT(Calls.To("TwitterSharing"),
                ElementsAre(testing::EndsWith(R"(,"a.png"))"), testing::EndsWith(R"(,"Look"))")));
    EXPECT_THAT(Calls.To("InstagramSharing"), ElementsAre(testing::EndsWith(R"(,"a.png"))")));
    EXPECT_THROW(sharing.WhatsApp()->ShareImage("a.png"), NotImplementedException);
}

TEST_F(SharingTest, AnIosPostEndsInItsAppsEventAndItsCallersCallback) {
    struct CancellingSide : sdk::IIosSharing {
        void Post(sdk::IosSocialApp, const sdk::IosPost&,
                  std::function<void(sdk::PostOutcome)> onEnded) override {
            onEnded(sdk::PostOutcome::Canceled);
        }
    } native;
    const PlatformSharers sharers = NativeSharingIos();
    std::string heard;
    const MessageCallbacks callbacks{.OnCancel = [&heard] { heard += "callback"; }};
    IosPostEvents::Of(sdk::IosSocialApp::WhatsApp).OnPostCanceled.Add(Scope, [&heard] { heard += "event "; });
    // No native side is installed yet. This post ends without the event or the callback, which is
    // why heard below holds a single pair.
    sharers.WhatsApp->ShareMessage("Without the native side", callbacks);
    sdk::Install<sdk::IIosSharing>(native);
    sharers.WhatsApp->ShareMessage("With it", callbacks);
    // The event of the app comes before the callback of the caller.
    EXPECT_EQ(heard, "event callback");
    EXPECT_THROW(sharers.Messenger->ShareImage("a.png"), NotImplementedException);
}

}  // namespace
}  // namespace zezavedi::test
