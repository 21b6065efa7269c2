// Knows which screen or panel is in front, and turns the back key into the step that suits it.
#pragma once

#include "core/runtime/SingletonComponent.h"
#include "engine/async/Task.h"

namespace zezavedi::game {

class QuitAppScreen;

enum class ScreensZezavedi {
    Menu,
    Game,
    /// The settings.
    SettingsPage1,
    /// A page over the settings or the menu: rules, statistics, the legal page, the new-game pop-up.
    SettingsPage2,
    ContinueGameScreen,
    QuitGameScreen,
    QuitAppScreen,
};

namespace ButtonBackScreens {

constexpr bool isMenu(ScreensZezavedi screen) {
    return screen == ScreensZezavedi::Menu;
}

constexpr bool isGame(ScreensZezavedi screen) {
    return screen == ScreensZezavedi::Game;
}

constexpr bool isPage1(ScreensZezavedi screen) {
    return screen == ScreensZezavedi::SettingsPage1;
}

constexpr bool isPage2(ScreensZezavedi screen) {
    return screen == ScreensZezavedi::SettingsPage2;
}

constexpr bool isContinueGame(ScreensZezavedi screen) {
    return screen == ScreensZezavedi::ContinueGameScreen;
}

constexpr bool isQuitGame(ScreensZezavedi screen) {
    return screen == ScreensZezavedi::QuitGameScreen;
}

constexpr bool isQuitApp(ScreensZezavedi screen) {
    return screen == ScreensZezavedi::QuitAppScreen;
}

}  // namespace ButtonBackScreens

class ButtonBackController final : public SingletonComponent<ButtonBackController> {
public:
    /// The questions set it directly; everything else goes through `GoState`.
    ScreensZezavedi currentScreen = ScreensZezavedi::Menu;
    /// The second page was opened straight from the menu.
    bool jumpedPage1 = false;
    Ref<QuitAppScreen> quitAppScreen;

    /// From a question it goes to the menu, whatever is asked for.
    void GoState(ScreensZezavedi state);
    /// Takes one step back.
    void CheckBackState();
    void GoMenu() { GoHome(ScreensZezavedi::Menu); }
    void GoGame() { GoHome(ScreensZezavedi::Game); }
    void GoSettingsPage1();
    void GoSettingsPage2() { currentScreen = ScreensZezavedi::SettingsPage2; }

    /// Asks whether to quit, unless that has been asked and not cancelled.
    void GoExit();
    /// The question was cancelled.
    void DoNothing() { _exit = false; }
    void QuitGame();

    void PressBackButton();
    void BackEvent();
    /// Ignores the back key for a while.
    Task<> Lock(float seconds);

    void BackEventMenu() { GoExit(); }
    void BackEventStatistics();
    void BackEventTargetScores();

private:
    void Update() override;

    void GoHome(ScreensZezavedi home);

    bool _locked = false;
    bool _exit = false;
};

}  // namespace zezavedi::game
