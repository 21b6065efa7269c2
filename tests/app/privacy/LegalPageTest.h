// The fixture of the end-to-end tests of consent and account deletion.
#pragma once

#include "app/match/MatchTest.h"
#include "shell/flow/Loader.h"

namespace zezavedi::test {

class LegalPageTest : public MatchTest {
protected:
    /// Taps, and gives panels and the phone the time to follow.
    void Press(std::string_view nameOrPathEnd) {
        User.Tap(nameOrPathEnd);
        Advance(0.5);
    }

    /// Runs a game whose gate is open up to the legal page of the menu's settings.
    void OpenLegalPage() {
        ASSERT_TRUE(AdvanceToScene(game::SceneNames::Menu));
        Advance(1);
        Press("OpenSettings");
        Press("Legal");
    }

    /// The links that the phone has been asked to open.
    std::vector<std::string> OpenedLinks() const { return Calls.To("Application"); }
};

}  // namespace zezavedi::test
