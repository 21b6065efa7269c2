// The fixture of the end-to-end tests of the debug menu.
#pragma once

#include "app/GameTest.h"
#include "debug/menu/DebugMenuPage.h"
#include "debug/menu/DebugMenuSystem.h"
#include "engine/scene/Scenes.h"
#include "support/Ui.h"

namespace zezavedi::test {

class DebugMenuTest : public GameTest {
protected:
    // A failed ASSERT leaves only this method, not the test that called it. A caller that must not
    // go on without a menu wraps the call in ASSERT_NO_FATAL_FAILURE.
    void LaunchWithMenu(std::string_view device) {
        LaunchGame("{}", device);
        ASSERT_TRUE(AdvanceUntil([] { return Menu() != nullptr; }));
    }

    // Looks at the scene roots only, not at their children, and gives null until the menu has been
    // created.
    static DebugMenuSystem* Menu() {
        for (const SceneObject* root : Scenes::Roots()) {
            if (auto* menu = root->Get<DebugMenuSystem>()) {
                return menu;
            }
        }
        return nullptr;
    }

    // Needs an existing menu; the titles keep the order of its pages.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const DebugMenuPage* page : Menu()->Pages()) {
            titles.push_back(page->PageTitle());
        }
        return titles;
    }

    // Two taps and then a press held for 1.1 seconds, all at one point.
    void MakeGesture() {
        const Vec2 corner(4, 400);
        User.Tap(corner);
        User.Tap(corner);
        User.Down(corner);
        Advance(1.1);
        User.Up(corner);
    }

    Ui User{TheEngine};
};

}  // namespace zezavedi::test
