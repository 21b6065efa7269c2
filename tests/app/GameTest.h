// The fixture of the end-to-end tests: the whole game, from the programs' own tables, in this process.
#pragma once

#include <string_view>

#include "support/PhoneTest.h"

namespace zezavedi::test {

/// Override assets and set preferences first, then launch. `Relaunch` closes the game and launches it again
/// on the same phone; `KillAndRelaunch` does so without closing.
class GameTest : public PhoneTest {
protected:
    /// Passes the load phases and loads the first scene; runs no frame. A game that is running is closed.
    void LaunchGame(std::string_view patch = "{}", std::string_view device = device::DefaultProfileName);
    void KillAndRelaunch() override;

    /// Runs frames until that scene is loaded; false if it still is not after that much time.
    [[nodiscard]] bool AdvanceToScene(std::string_view name, double limitSeconds = 30);

    /// Clear it before the launch to be a new player, whom the consent panel stops.
    bool HasAcceptedTerms = true;

private:
    void RunTables();
};

}  // namespace zezavedi::test
