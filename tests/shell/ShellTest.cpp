/*
 * Brings up the shell with its preloader, menu and game scenes and drives it for the tests.
 * StartPreloader registers the scenes, starts the modules and loads the preloader; Launch builds
 * on it and waits for the menu or the game, and LaunchIntoMatch first stores a match for the
 * launch to find. The helpers for taps, the back key and the end of a round then let the motion
 * finish before they return.
 */
#include "shell/ShellTest.h"

#include "contracts/Placeholders.h"
#include "contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "core/config/CoreConfiguration.h"
#include "engine/scene/Scenes.h"
#include "game/flow/Game.h"
#include "game/save/SaveLoad.h"
#include "game/scene/GameScene.h"
#include "localization/LocalizationController.h"
#include "shell/flow/Loader.h"
#include "shell/scenes/ShellScenes.h"

namespace zezavedi::test {

using namespace game;

namespace {

/// Longer than a panel's motion, and than the locks on the back key and the close buttons.
constexpr double RestSeconds = 1.1;

}  // namespace

ShellTest::ShellTest() {
    LoadConfigurations<CoreConfiguration>();
    Configure(RemoteConfigConfiguration());
}

void ShellTest::StartPreloader() {
    LocalizationController::Load();
    Scenes::Register("Start", [] {});
    Scenes::Register(std::string(SceneNames::Consent), [] {});
    Scenes::Register(std::string(SceneNames::Preloader), BuildPreloaderScene);
    Scenes::Register(std::string(SceneNames::Menu), BuildMenuScene);
    Scenes::Register(std::string(SceneNames::Game), BuildGameScene);
    // One FakeAds answers for three interfaces, so bans and requests made through them are all
    // visible through Ads().
    StartModules({Given<IAds>(Ads()), Given<IAdVisibilityBanManager>(Ads()), Given<IUserDistractions>(Ads()),
                  DeclarePlaceholderBannerHeightProvider(), DeclarePlaceholderConsent(),
                  DeclarePlaceholderCrossPromo(), DeclarePlaceholderPersonalizedAdsReminder(),
                  DeclarePlaceholderRemoteConfig()});
    Scenes::Load(SceneNames::Preloader);
}

void ShellTest::Launch() {
    StartPreloader();
    // Accepts the menu as well as a scene after it, since a stored match may lead straight into
    // the game. A failed assertion leaves just this function, not the test that called it.
    ASSERT_TRUE(AdvanceUntil([] { return Scenes::CurrentIndex() >= Loader::menuSceneIndex; }));
    Advance(2 * RestSeconds);
    // Drops the requests made during the launch, so a test's journal begins with its own actions.
    Ads().Journal.clear();
}

void ShellTest::LaunchIntoMatch(int human, int computer) {
    // Has to precede Launch, which decides from the stored match which scene follows. Both scores
    // must stay below 200, or the match counts as finished and the menu opens.
    StoreMatch(GameModes::DRAW, {.score_max = 200, .score_player_one = human, .score_player_two = computer});
    Launch();
    ASSERT_EQ(Scenes::CurrentName(), SceneNames::Game);
}

void ShellTest::StoreMatch(GameModes mode, const GameState& state) {
    SaveLoad::Save(state, mode);
}

void ShellTest::Tap(std::string_view nameOrPathEnd) {
    User.Tap(nameOrPathEnd);
    // A test that wants to act during the motion calls User.Tap itself, which skips this wait.
    Advance(RestSeconds);
}

void ShellTest::TapText(std::string_view text) {
    User.TapText(text);
    Advance(RestSeconds);
}

void ShellTest::PressBack() {
    User.Back();
    Advance(RestSeconds);
}

void ShellTest::FinishRound(int humanPips, int computerPips) {
    // Needs the game scene to be the current one, as the Game object is looked up there.
    Scenes::Find<Game>()->FinishRound({humanPips, computerPips}, true);
    Advance(RestSeconds);
}

}  // namespace zezavedi::test
