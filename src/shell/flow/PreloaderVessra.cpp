/*
 * Grows the title from nothing and picks the next scene from the last saved game. An interrupted
 * match opens after the one second of growth. Otherwise the title rests and rises to the menu
 * logo's place, and the menu loads after 1 + 0.5 + 0.75 = 2.25 seconds. Both ways report the
 * screen to ButtonBackController before they load the scene.
 */
#include "shell/flow/PreloaderVessra.h"

#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "game/model/PlayerConfiguration.h"
#include "game/save/SaveLoad.h"
#include "shell/flow/ButtonBackController.h"
#include "shell/flow/Loader.h"
#include "shell/notch/ScreenShape.h"
#include "shell/setup/ScoreLimit.h"

namespace zezavedi::game {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float GrowSeconds = 1;
constexpr float RestSeconds = 0.5F;
constexpr float RiseSeconds = 0.75F;

}  // namespace

void PreloaderVessra::OnStart() {
    Time::SetTargetFrameRate(FramesPerSecond);
    ScoreLimit::Instance()->CheckValidGameStates();
    const std::optional<GameState> last = SaveLoad::LoadLastGame();
    // No saved game, or one left on the menu screen, counts as not interrupted.
    const bool wasInterrupted = last && !last->onMenuScreen;

    header->SetLocalScale(0);
    Tweens::Scale(*header, 1, GrowSeconds)
        .Eased(Ease::OutBack)
        .Then(wasInterrupted ? Action(LoadGame) : Action([this] { GoUp(); }));
}

void PreloaderVessra::GoUp() {
    Tweens::MoveAnchored(*header, MenuLogoPosition(), RiseSeconds)
        .Delayed(RestSeconds)
        .Eased(Ease::OutBack)
        .Then(LoadMenu);
}

void PreloaderVessra::LoadGame() {
    // The mode played last and the one whose target was set last are stored apart, and may disagree.
    ScoreLimit::Instance()->LoadModeScore(PlayerConfiguration::GetGameMode());
    ButtonBackController::Instance()->GoState(ScreensZezavedi::Game);
    Loader::Instance()->LoadGame();
}

void PreloaderVessra::LoadMenu() {
    // While the record still holds its initial value, Menu, this call changes nothing.
    ButtonBackController::Instance()->GoState(ScreensZezavedi::Menu);
    Loader::Instance()->LoadMenu();
}

}  // namespace zezavedi::game
