/*
 * Follows the way from launch to gameplay: the gate that waits for the player's consent, the start
 * scene that waits for services before it loads the next one, and the reporting of memory usage.
 * The fixture configures and starts the scene, and the tests then supply the services one at a
 * time and watch which scene is current. Configuration has to be in place before the modules
 * start, because the scene reads it then.
 */
#include "contracts/HollinCommons.h"
#include "contracts/Modules.h"
#include "contracts/Placeholders.h"
#include "contracts/ads/AdsConfiguration.h"
#include "contracts/ads/PlaceholderAds.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/Firebase.h"
#include "contracts/privacy/PlaceholderConsent.h"
#include "contracts/startup/CanProceedToGameplay.h"
#include "contracts/startup/NextSceneLoader.h"
#include "core/bus/Messages.h"
#include "core/config/CoreConfiguration.h"
#include "core/startup/Module.h"
#include "engine/async/MainThread.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

// A consent service whose start-up task stays pending until the test resolves Answer, as if the
// player were still looking at the dialog.
struct AskingConsent : PlaceholderConsent {
    using PlaceholderConsent::PlaceholderConsent;
    Task<> Ask(CancellationToken) const { return Answer.GetTask(); }

    Promise<> Answer;
};
ZZ_NAMED(AskingConsent);

class StartupTest : public ModuleTest {
protected:
    void StartScene(InitSceneWaitableModule awaited, bool adsEnabled) {
        Core.WaitForModule = awaited;
        Configure(Core);
        AdsConfiguration ads;
        ads.Enabled = adsEnabled;
        Configure(ads);
        // The order of registration gives the indexes: Start is 0 and Next is 1, which is how the
        // tests tell where they are.
        Scenes::Register("Start", BuildStartScene);
        Scenes::Register("Next", [] {});
        StartModules();
    }

    // The service is built inside the fixture's optional, so it outlives the registration that
    // points to it. The two frames let the waiting scene notice it.
    void ProvideConsent() {
        Services::Assign<IConsent>(&Consent.emplace(Bus()));
        RunFrames(2);
    }

    CoreConfiguration Core;
    // Empty until ProvideConsent is called, so a test can look at the scene while there is no
    // consent service.
    std::optional<PlaceholderConsent> Consent;
    PlaceholderAds Ads;
};

TEST_F(StartupTest, TheGateOpensOnceWhenThePlayerHasAnswered) {
    PlaceholderFirebaseCore firebase;
    StartModules({DeclareCanProceedToGameplayModule(), DeclarePlaceholderAtt(),
                  Given<IFirebaseCore>(firebase),
                  Module<AskingConsent, IMediator>().Provides<IConsent>().PostInit(&AskingConsent::Ask)});
    // Asked for before the answer, so this task has to wait; the later call finds the gate already
    // open.
    const Task<> early = HollinCommons::CanProceedToGameplay();
    Advance(1);
    // The service is available while its question is still unanswered, so its presence alone must
    // not open the gate.
    EXPECT_EQ(Services::Consent(), &Started<AskingConsent>());
    EXPECT_FALSE(early.IsDone());

    Started<AskingConsent>().Answer.Resolve();
    Advance(0.1);
    EXPECT_EQ(early.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(HollinCommons::CanProceedToGameplay().Status(), TaskStatus::Succeeded);
    // Two callers have passed the gate, yet the message went out once.
    EXPECT_EQ(Bus().TryGetHistoryOf<CanProceedToGameplay>().size(), 1U);
}

TEST_F(StartupTest, TheStartSceneWaitsForConsentAndThenForTheConfiguredService) {
    StartScene(InitSceneWaitableModule::Ads, true);
    ProvideConsent();
    // Consent is there but the ads service is not, so the scene has to stay.
    EXPECT_EQ(Scenes::CurrentIndex(), 0);
    EXPECT_EQ(Camera::Main(), nullptr);

    // Posted and not assigned directly, so the service turns up while the frames run.
    MainThread::Post([this] { Services::Assign<IAds>(&Ads); });
    RunFrames(2);
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
}

TEST_F(StartupTest, TheStartSceneDoesNotWaitForDisabledAds) {
    // No banner height provider is ever assigned. With ads disabled the scene moves on all the
    // same, though it still waits for consent first.
    StartScene(InitSceneWaitableModule::BannerHeightProvider, false);
    EXPECT_EQ(Scenes::CurrentIndex(), 0);
    ProvideConsent();

    EXPECT_EQ(Scenes::CurrentIndex(), 1);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Ads is disabled. Skipping wait in init scene."));
}

TEST_F(StartupTest, TheStartSceneShowsItsCameraAndBackgroundWhenAskedTo) {
    Templates::Register("Splash", [](SceneObject*) -> SceneObject& { return SceneObject::Create("Logo"); });
    Core.EnableHollinSceneCamera = true;
    Core.HollinSceneBackgroundTemplate = "Splash";
    // No consent is given in this test, so the camera and the background must not depend on it.
    StartScene(InitSceneWaitableModule::None, true);

    EXPECT_NE(Camera::Main(), nullptr);
    EXPECT_NE(Scenes::FindObject("Logo"), nullptr);
}

TEST_F(StartupTest, WithoutTheCoreConfigurationTheStartSceneStopsWithAnError) {
    // StartScene is bypassed here because it would register the core configuration.
    Scenes::Register("Start", BuildStartScene);
    StartModules();

    // The failure is logged as an exception and does not escape from StartModules, so the test can
    // go on to read it.
    EXPECT_THAT(TakeLog(LogLevel::Exception),
                ElementsAre(testing::StartsWith("No configuration registered for type: ")));
}

TEST_F(StartupTest, AChangeOfMemoryUsageReachesTheLogAndCrashReporting) {
    StartModules({DeclareStartupModule()});
    Application::MemoryUsageChanged().Raise(MemoryUsage::High);

    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("[MEM] Memory usage changed to High"));
    // The two texts differ on purpose in this check: the log says "changed to High" and the crash
    // report "changed: High".
    EXPECT_EQ(Bus().TryGetLastMessage<LogCrashlytics>().value().Message, "[MEM] Memory usage changed: High");
    const CustomKey key = Bus().TryGetLastMessage<CustomKey>().value();
    // Joined into one text, so that a single comparison covers both key and value.
    EXPECT_EQ(key.Key + "=" + key.Value, "qv-memory-usage=High");
}

}  // namespace
}  // namespace zezavedi::test
