// The manager, its units and their clients, against the phone's plug-in.
#include "ads/Modules.h"
#include "ads/mediation/MediationInitializer.h"
#include "ads/mediation/MediationManager.h"
#include "contracts/Placeholders.h"
#include "contracts/ads/AdsConfiguration.h"
#include "core/storage/DataCache.h"
#include "engine/async/MainThread.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"
#include "support/FakeConsent.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using namespace ads;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr AdsPermissions AllFormats{true, true, true, true};
constexpr std::string_view Plugin = "QVADSPlugin";

// Runs the real manager with fakes for the consent and the remote configuration. Calls records
// what the plug-in is told, and Heard collects what its events report.
class MediationManagerTest : public ModuleTest {
protected:
    MediationManagerTest() { LoadConfigurations<AdsConfiguration>(); }

    std::vector<ModuleDeclaration> Modules() {
        return {DeclareMediationManager(), DeclarePlaceholderAtt(), Given<IConsent>(Consent),
                Given<IRemoteConfig>(Remote)};
    }

    // The phone comes first because the manager talks to the plug-in while the modules start. No
    // ads are requested at this stage; that takes InitializeClient.
    MediationManager& Start(std::string_view profile = "{}", std::string_view device = "phone") {
        StartPhone(profile, device);
        StartModules(Modules());
        return Started<MediationManager>();
    }

    MediationManager& StartWithAds(std::string_view profile = "{}", std::string_view device = "phone") {
        MediationManager& manager = Start(profile, device);
        manager.InitializeClient(AllFormats);
        // One second is enough for the simulated ads to load.
        Advance(1);
        return manager;
    }

    template <class... Arguments>
    void Hear(PluginEvent<Arguments...>& event, std::string name) {
        event.Add(Scope, [this, name](Arguments... arguments) {
            EXPECT_TRUE(MainThread::IsCurrent());
            // The fold appends each argument after a space, so a payment reads "paid 1500 USD
            // a.Net" and an event without arguments is just its name.
            Heard.push_back((name + ... + fmt::format(" {}", arguments)));
        });
    }

    // The five events write into one list, which is what makes their order relative to each other
    // visible.
    void HearAllOf(MediationRewarded& rewarded) {
        Heard.clear();
        Hear(rewarded.OnAdLoaded, "loaded");
        Hear(rewarded.OnAdOpening, "opening");
        Hear(rewarded.OnPaidEvent, "paid");
        Hear(rewarded.OnUserEarnedReward, "reward");
        Hear(rewarded.OnAdClosed, "closed");
    }

    static std::vector<int> AdArea() {
        const Rect area = Ui::Find("TestAd").Bounds;
        std::vector<int> pixels;
        for (const float value : {area.X, area.Y, area.Width, area.Height}) {
            // Rounds before converting, since a plain cast would turn 839.99 into 839. Y counts
            // from the bottom of the screen.
            pixels.push_back(static_cast<int>(std::lround(value)));
        }
        return pixels;
    }

    FakeConsent Consent;
    FakeRemoteConfig Remote;
    Ui User{TheEngine};
    std::vector<std::string> Heard;
};

TEST_F(MediationManagerTest, ThePluginIsSetUpInOrderAndItsKeyStaysOutOfTheJournal) {
    // Has to be set before Start, as the mediation type decides which ad units are used.
    Remote.Values["AdsConfig"] = R"({"MediationType": "Admob"})";
    Start().InitializeClient({true, false, true, false});

    // The callbacks are registered first so that no early event is lost, and Initialize comes
    // last, when test mode, consent and allowed formats are already known.
    EXPECT_THAT(Calls.To(Plugin),
                ElementsAre(StartsWith("SetBannerCallback"), StartsWith("SetInterstitialCallback"),
                            StartsWith("SetMrecCallback"), StartsWith("SetRewardedCallback"),
                            "EnableTestMode(false)", "UpdateConsentStatus(false,false)",
                            "UpdateAllowedTypes(true,false,true,false)", StartsWith("Initialize")));
    // Takes the second argument of the first Initialize call, where the journal shows stars in
    // place of the key.
    EXPECT_THAT(Calls.Arguments(Plugin, "Initialize").at(0).at(1).As<std::string>(),
                StartsWith(R"({"mediationName":"Admob","mediationKey":"***","bannerAdUnit":"test-admob)"));

    Advance(1);
    EXPECT_TRUE(Started<MediationManager>().Interstitial().IsLoaded());
    // The permissions given above leave rewarded ads out, so none is loaded even after a second.
    EXPECT_FALSE(Started<MediationManager>().Rewarded().IsLoaded());
}

TEST_F(MediationManagerTest, TheConsentReachesThePluginAndDecidesAboutAmazon) {
    Consent.IsGiven = true;
    for (const ConsentStatus status : EnumValues<ConsentStatus>()) {
        Consent.Status = status;
        // Amazon gets no footer unit in the two states where consent is or was required of the
        // player, even though IsGiven is true throughout.
        const bool wasAsked = status == ConsentStatus::Required || status == ConsentStatus::Obtained;
        EXPECT_EQ(Start().AmazonFooterUnitId().empty(), wasAsked) << EnumName(status);
        // The consent is the last call because InitializeClient, which sends the allowed formats
        // and Initialize, is not made here.
        EXPECT_EQ(Calls.To(Plugin).back(), "UpdateConsentStatus(false,true)");
    }
}

TEST_F(MediationManagerTest, TestModeIsOffBeforeThePostInitAndOutlastsTheLaunch) {
    StartModules();
    // Built by hand and never taken through the module start, so it ignores the switch and has no
    // unit to name.
    MediationManager early(Bus(), Started<IConfigurationManager>(), Consent, Remote);
    early.SetIsTestModeEnabled(true);
    EXPECT_FALSE(early.IsTestModeEnabled());
    EXPECT_EQ(early.FooterUnitId(), "");

    Start().SetIsTestModeEnabled(true);
    EXPECT_EQ(DataCache::LoadString("ads_test_mode_max"), "ads_test_mode_max");
    // The single call is the one made during setup. Switching later only stores the flag, which
    // the next launch passes on.
    EXPECT_EQ(Calls.Count(Plugin, "EnableTestMode"), 1);

    Relaunch();
    StartModules(Modules());
    EXPECT_THAT(Calls.To(Plugin), testing::Contains("EnableTestMode(true)"));
}

TEST_F(MediationManagerTest, TheAdapterStatusIsAskedForUntilThereIsOne) {
    MediationManager& manager = Start();
    EXPECT_EQ(manager.AdaptersStatus(), "");
    manager.InitializeClient(AllFormats);
    RunFrames(2);
    EXPECT_EQ(manager.AdaptersStatus(), "Max: ready");
    EXPECT_EQ(manager.AdaptersStatus(), "Max: ready");
    // The empty first answer is not kept, so the second request asks the plug-in again; the third
    // is served from what that brought.
    EXPECT_EQ(Calls.Count(Plugin, "GetAdapterStatus"), 2);
}

TEST_F(MediationManagerTest, TheInspectorOpensOrANoticeSaysWhyNot) {
    StartWithAds().OpenAdDebugInspector();
    RunFrames(3);
    EXPECT_TRUE(Ui::Sees("AdInspector"));

    StartWithAds(R"({"calls": {"QVADSPlugin.OpenDebugInspector": {"outcome": "fail", "reason": "Busy"}}})")
        .OpenAdDebugInspector();
    // The notice with the plug-in's reason needs a moment to appear.
    Advance(0.2);
    EXPECT_TRUE(Ui::SeesText("Ad Inspector failed to show.\n\nBusy"));
}

TEST_F(MediationManagerTest, ARewardedAdCallsBackInOrderAndThenReloads) {
    // A null Button means there is nothing to tap. IsTaken is what Show returns, and Callbacks is
    // the complete list in order.
    const struct {
        const char* Show;
        const char* Button;
        bool IsTaken;
        std::vector<std::string> Callbacks;
    } cases[] = {
        {"opens", "Finish", true, {"opening", "paid 1500 USD a.Net", "reward", "closed true", "loaded"}},
        {"opens", "Skip", true, {"opening", "paid 1500 USD a.Net", "closed true", "loaded"}},
        {"closesUnshown", nullptr, true, {"closed false", "loaded"}},
        {"neverOpens", nullptr, true, {"loaded"}},
        {"refused", nullptr, false, {}},
    };
    for (const auto& [show, button, isTaken, callbacks] : cases) {
        SCOPED_TRACE(show);
        // Has to be a constant expression, as fmt checks the format while compiling. The doubled
        // braces are literal ones.
        constexpr auto profile =
            R"({{"mediation": {{"adapterName": "a.Net", "rewarded": {{"revenueMicros": 1500, "show": "{}"}}}}}})";
        MediationRewarded& rewarded = StartWithAds(fmt::format(profile, show)).Rewarded();
        HearAllOf(rewarded);
        // 1500 micros are 0.0015 of the currency unit.
        EXPECT_FLOAT_EQ(rewarded.ExpectedImpressionRevenue(), 0.0015F);

        EXPECT_EQ(rewarded.Show(), isTaken);
        // A second request in the same frame fails in all cases, whatever the first returned.
        EXPECT_FALSE(rewarded.Show());
        RunFrames(3);
        if (button) {
            User.Tap(button);
        }
        Advance(1);

        EXPECT_THAT(Heard, ElementsAreArray(callbacks));
        EXPECT_TRUE(rewarded.IsLoaded());
        EXPECT_FALSE(Ui::Sees("TestAd"));
    }
}

TEST_F(MediationManagerTest, NothingLoadsWithoutFillOrAfterAFailedStart) {
    for (const char* profile : {R"({"mediation": {"fill": false}})",
                                R"({"calls": {"QVADSPlugin.Initialize": {"outcome": "fail"}}})"}) {
        MediationManager& manager = StartWithAds(profile);
        // Showing a banner that never loaded must be harmless and leave the screen empty.
        manager.Banner().Show();
        RunFrames(3);
        EXPECT_FALSE(manager.Interstitial().Show()) << profile;
        EXPECT_FALSE(Ui::Sees("TestAd")) << profile;
    }
}

TEST_F(MediationManagerTest, ACallbackReachesThoseWhoListenedWhenItCame) {
    MediationInterstitial& interstitial = Start().Interstitial();
    // Holding the plug-in's end of the callback lets the test choose the exact moment of an event.
    const auto callback =
        Calls.Arguments(Plugin, "SetInterstitialCallback").at(0).at(0).As<sdk::JavaObject>();
    Hear(interstitial.OnAdLoaded, "early");

    callback.Call("onAdLoaded", 0.5F, "adapter", "creative");
    // This listener is added after the event came but before the frame that delivers it. The
    // receivers are settled on arrival, so only "early" is told.
    Hear(interstitial.OnAdLoaded, "late");
    EXPECT_THAT(Heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(Heard, ElementsAre("early"));
    EXPECT_EQ(interstitial.LoadedCreativeId(), "creative");

    // Null names become empty strings. The new value can be read without another frame, unlike the
    // event, which waits for one.
    callback.Call("onAdLoaded", 0.5F, nullptr, nullptr);
    EXPECT_EQ(interstitial.LoadedAdapterName(), "");
}

TEST_F(MediationManagerTest, TheBannerHasItsTrueSizeAndStaysInTheSafeArea) {
    StartWithAds("{}", "tablet").Banner().Show();
    RunFrames(2);
    // This is the 728 by 90 tablet format at two pixels per unit.
    EXPECT_THAT(AdArea(), ElementsAre(40, 0, 1456, 180));

    MediationBanner& banner = StartWithAds("{}", "notch-phone").Banner();
    banner.PutOnTop();
    banner.Show();
    RunFrames(2);
    // The top inset of 110 pixels and the height of 131 are taken from the 2400 of the screen, so
    // the lower edge lies at 2159. The size is 320 by 50 at 2.625 pixels per unit, with 131.25
    // rounded down.
    EXPECT_THAT(AdArea(), ElementsAre(120, 2400 - 110 - 131, 840, 131));
    EXPECT_EQ(banner.GetHeightInPixels(), 131);
}

TEST_F(MediationManagerTest, AShownBannerSwallowsTapsAndPaysAtEachRefreshWithoutARedraw) {
    MediationBanner& banner = StartWithAds(R"({"mediation": {"adapterName": "a"}})").Banner();
    // The button fills the screen under the ad, so a tap that passes through the banner is heard
    // as "click".
    SceneObject& beneath = Canvas::Create("Game", {}).Object().AddChild("Beneath");
    beneath.Stretch();
    beneath.Add<Image>();
    beneath.Add<Button>().Clicked.Add(Scope, [this] { Heard.emplace_back("click"); });
    Hear(banner.OnPaidEvent, "paid");

    banner.Show();
    RunFrames(2);
    User.Tap("TestAd");
    // Takes the redraw requests made so far, so the check below sees only those of the refresh.
    Screen::TakeInvalidation();
    Advance(31);
    EXPECT_FALSE(Screen::TakeInvalidation());

    banner.Hide();
    // Long enough for two refreshes, but a hidden banner earns nothing. The tap then lands where
    // the banner was and reaches the button, giving the single click at the end.
    Advance(62);
    User.Tap(Vec2(540, 60));
    EXPECT_THAT(Heard, ElementsAre("paid 300 USD a", "paid 300 USD a", "click"));
}

TEST_F(MediationManagerTest, ABannerEarnsNothingWhileTheGameIsInTheBackground) {
    MediationBanner& banner = StartWithAds().Banner();
    banner.Show();
    // Lets the first payment pass before anyone listens.
    Advance(1);
    Hear(banner.OnPaidEvent, "paid");

    TheEngine->EnterBackground();
    Advance(70);
    EXPECT_THAT(Heard, IsEmpty());

    TheEngine->EnterForeground();
    // One payment follows, so the 70 seconds spent in the background are not made up for.
    Advance(30);
    EXPECT_THAT(Heard, ElementsAre(StartsWith("paid")));
}

TEST_F(MediationManagerTest, TheRectangleIsPlacedByCornerCentreOrShare) {
    MediationMrec& mrec = StartWithAds(R"({"screen": {"dpi": 480}})").Mrec();
    // Removes the calls of the setup, so that the next Take returns only the two positions.
    Calls.Take(Plugin);

    mrec.SetPositionBasedOnPercentage(0.5F, 0.5F);
    mrec.SetPosition(540, 960, false);
    // At 480 dpi a unit is 3 pixels and the screen measures 360 by 640 units. Centring 300 by 250
    // leaves (360 - 300) / 2 = 30 and (640 - 250) / 2 = 195.
    EXPECT_THAT(Calls.Take(Plugin),
                ElementsAre("SetMrecPositionFromTopLeft(30,195)", "SetMrecPositionFromTopLeft(540,960)"));

    mrec.SetPosition(540, 900, true);
    mrec.Show();
    RunFrames(2);
    // With true the point is the centre, counted from the top. Half of 900 by 750 is subtracted,
    // which puts the left edge at 540 - 450 = 90 and the lower edge at 1920 - 900 - 375 = 645.
    EXPECT_THAT(AdArea(), ElementsAre(90, 1920 - 900 - 375, 900, 750));
}

TEST_F(MediationManagerTest, AFailedRegistrationIsLoggedAndEndsTheOthers) {
    StartPhone(R"({"calls": {"QVADSMaxMediation.Register": {"outcome": "throw", "reason": "Broken"}}})");
    MediationInitializer::Initialize();

    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(AllOf(StartsWith("Failed to initialize mediation: "), HasSubstr("Broken"))));
    // Admob was registered before Max threw and keeps its registration, while the one after Max is
    // never reached.
    EXPECT_EQ(Calls.Count("QVADSAdmobMediation", "Register"), 1);
    EXPECT_EQ(Calls.Count("QVADSPBMaxMediation", "Register"), 0);
}

}  // namespace
}  // namespace zezavedi::test
