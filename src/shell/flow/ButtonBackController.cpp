/*
 * Keeps a record of the screen in front and uses it to answer the back key. Screens report a
 * change through GoState, while CheckBackState moves the record one step back without touching any
 * panel. A key press runs from Update through PressBackButton to BackEvent, which acts on the
 * objects in the scene and leaves currentScreen as it is. The record therefore stays right only if
 * whatever opens or closes a screen also reports it.
 */
#include "shell/flow/ButtonBackController.h"

#include "engine/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "game/flow/Game.h"
#include "native/device/Native.h"
#include "native/device/NativeAndroid.h"
#include "sdk/java/JavaBridge.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/flow/Loader.h"
#include "shell/panels/InformationPages.h"
#include "shell/panels/MenuQuestions.h"
#include "shell/results/FinalGameScreen.h"
#include "shell/settings/Settings.h"
#include "shell/setup/PopUpViewMenu.h"

namespace zezavedi::game {

using namespace ButtonBackScreens;

namespace {

constexpr float RepeatLockSeconds = 1;

/// Calls a method of the scene's active `Panel`, if it has one.
template <class Panel, class Method>
void IfActive(Method method) {
    if (Panel* panel = Scenes::Find<Panel>()) {
        (panel->*method)();
    }
}

// The settings open over the menu or over a match, so the loaded scene tells which one to return
// to. A scene other than the menu counts as the match.
ScreensZezavedi HomeOfScene() {
    return Scenes::CurrentName() == SceneNames::Menu ? ScreensZezavedi::Menu : ScreensZezavedi::Game;
}

}  // namespace

void ButtonBackController::GoState(ScreensZezavedi state) {
    if (isContinueGame(currentScreen) || isQuitGame(currentScreen) || isQuitApp(currentScreen)) {
        GoMenu();
        return;
    }
    switch (state) {
        case ScreensZezavedi::Menu:
        case ScreensZezavedi::Game:
            // Reporting the screen that is already in front changes nothing, so the banner is not
            // asked for again.
            if (state != currentScreen) {
                GoHome(state);
            }
            break;
        case ScreensZezavedi::SettingsPage1: GoSettingsPage1(); break;
        case ScreensZezavedi::SettingsPage2:
            // The flag survives a move from one second page to another, so menu, page 2, page 2
            // still leads home. It has to be worked out before GoSettingsPage2 overwrites
            // currentScreen.
            jumpedPage1 = jumpedPage1 || isMenu(currentScreen);
            GoSettingsPage2();
            break;
        default: break;
    }
}

void ButtonBackController::CheckBackState() {
    switch (currentScreen) {
        case ScreensZezavedi::Menu: GoExit(); break;
        case ScreensZezavedi::Game: GoMenu(); break;
        case ScreensZezavedi::SettingsPage1: GoHome(HomeOfScene()); break;
        case ScreensZezavedi::SettingsPage2:
            // From the menu straight to page 2 the flag is set and one step leads home. By way of
            // page 1 it is clear, and the way back takes two steps.
            if (jumpedPage1) {
                GoHome(HomeOfScene());
            } else {
                GoSettingsPage1();
            }
            break;
        default: break;
    }
}

void ButtonBackController::GoHome(ScreensZezavedi home) {
    jumpedPage1 = false;
    currentScreen = home;
    BridgeGameLib* bridge = BridgeGameLib::Instance();
    const auto* result = Scenes::Find<FinalGameScreenVessra>();
    // The banner stays away while the final result is showing. Without a bridge only the record
    // changes.
    if (bridge != nullptr && (result == nullptr || !result->GetIfOn())) {
        bridge->EnableBottomBanner();
    }
}

void ButtonBackController::GoSettingsPage1() {
    jumpedPage1 = false;
    currentScreen = ScreensZezavedi::SettingsPage1;
}

void ButtonBackController::GoExit() {
    // The exchange lets one call through until DoNothing clears the flag, so repeated presses
    // raise a single question.
    if (!std::exchange(_exit, true) && quitAppScreen) {
        quitAppScreen->Appear();
    }
}

void ButtonBackController::QuitGame() {
    if (Native::IsAndroid()) {
        try {
            NativeAndroid::HostActivity().Call("moveTaskToBack", true);
        } catch (const std::exception&) {
            // Going to the background first is a courtesy; the program quits without it.
        }
    }
    Application::Quit();
}

void ButtonBackController::Update() {
    if (Input::WasBackPressedThisFrame()) {
        PressBackButton();
    }
}

void ButtonBackController::PressBackButton() {
    if (Scenes::CurrentName() != SceneNames::Consent && !isPage2(currentScreen)) {
        BackEvent();
    }
}

void ButtonBackController::BackEvent() {
    if (_locked) {
        return;
    }
    // The lock is not awaited: the step below runs at once, and further presses are dropped until
    // the second is over.
    Lock(RepeatLockSeconds);
    switch (currentScreen) {
        case ScreensZezavedi::Menu: GoExit(); break;
        case ScreensZezavedi::Game: IfActive<Game>(&Game::LoadMenu); break;
        case ScreensZezavedi::SettingsPage1:
            IfActive<Settings>(&Settings::Close);
            IfActive<PopUpViewMenu>(&PopUpViewMenu::Hide);
            break;
        default: break;
    }
}

// A task and not a timed callback: leaving a match cancels those, and the key would stay locked.
Task<> ButtonBackController::Lock(float seconds) {
    _locked = true;
    const Task<> delay = Wait::Seconds(seconds);
    co_await delay;
    _locked = false;
}

void ButtonBackController::BackEventStatistics() {
    IfActive<StatisticsScreen>(&StatisticsScreen::Hide);
}

void ButtonBackController::BackEventTargetScores() {
    IfActive<TargetScoreScreen>(&TargetScoreScreen::Hide);
}

}  // namespace zezavedi::game
