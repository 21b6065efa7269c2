// The fixture of the shell's tests: the real scenes from the preloader on, over placeholders and fake ads.
#pragma once

#include <string_view>

#include "game/model/GameModes.h"
#include "game/save/GameState.h"
#include "shell/FakeAds.h"
#include "shell/flow/ButtonBackController.h"
#include "support/ModuleTest.h"
#include "support/Ui.h"

namespace zezavedi::test {

class ShellTest : public ModuleTest {
protected:
    ShellTest();

    /// Starts the services and asks for the preloader. Store whatever the launch should find first.
    void StartPreloader();
    /// The same, and waits until the scene that follows has come to rest.
    void Launch();
    /// Launches into a match of draw to 200 that stands at these scores.
    void LaunchIntoMatch(int human = 0, int computer = 0);

    /// Stores a match between two rounds, as the last one played.
    static void StoreMatch(game::GameModes mode, const game::GameState& state);

    /// Each waits for whatever it sets moving.
    void Tap(std::string_view nameOrPathEnd);
    void TapText(std::string_view text);
    void PressBack();
    /// Ends the live round with these pips left in the hands.
    void FinishRound(int humanPips, int computerPips);

    static std::string TextOf(std::string_view nameOrPathEnd) { return Ui::Find(nameOrPathEnd).Text.value(); }
    static game::ScreensZezavedi Navigation() {
        return game::ButtonBackController::Instance()->currentScreen;
    }
    static FakeAds& Ads() { return PerLaunch<FakeAds>(); }

    Ui User{TheEngine};
};

}  // namespace zezavedi::test
