/*
 * Builds a menu that fades in over the game and ends the round with a chosen result. Create wires
 * the opening button and one button for each row of Entries, and each Force method passes its
 * result to the turn controller and then closes the menu. The canvas group's flags decide what can
 * be touched while a fade runs.
 */
#include "game/debug/DYDevMenu.h"

#include "contracts/Services.h"
#include "contracts/debug/IDebugMenuController.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "game/flow/TurnController.h"
#include "style/Controls.h"

namespace zezavedi::game {
namespace {

using namespace style;

constexpr float FadeSeconds = 0.4F;

// Act points to a member function, so a new row in Entries is enough to add a button that calls a
// method of the menu without arguments.
struct Entry {
    const char* Name;
    const char* Text;
    void (DYDevMenu::*Act)();
};

constexpr Entry Entries[] = {
    {"tiebreaker", "Tie", &DYDevMenu::ForceTieBreaker},
    {"playerWin", "Player wins", &DYDevMenu::ForcePlayerWin},
    {"cpuWin", "Computer wins", &DYDevMenu::ForceCPUWin},
    {"closeDevMenuButton", "Close", &DYDevMenu::CloseDevMenu},
};

}  // namespace

DYDevMenu& DYDevMenu::Create(SceneObject& canvas, TurnControllerVessra& turnController) {
    SceneObject& root = AddBox(canvas, "DYDevMenu");
    Button& open = AddButton(root, "openDevMenuButton", "End", Buttons::Secondary,
                             At(Anchor::TopRight, {-16, -100 - UnsafeEdges(canvas).Top}, {84, 56}));
    SceneObject& group = AddBox(root, "devMenu");
    DYDevMenu& menu = root.Add<DYDevMenu>(turnController, group.Add<CanvasGroup>(), open.Object());
    open.Clicked.Add(menu, [&menu] { menu.OpenDevMenu(); });

    AddBackdrop(group);
    SceneObject& panel = AddPanel(group, "Panel", Centered({420, 440}));
    SceneObject& column = AddBox(panel, "Entries", Fill(Insets::All(Sizes::Padding)));
    StackChildren(column);
    for (const Entry& entry : Entries) {
        // The handler copies the member pointer and calls it on the menu, which is also the owner
        // given to Clicked.
        AddButton(column, entry.Name, entry.Text, Buttons::Secondary, Stacked())
            .Clicked.Add(menu, [&menu, act = entry.Act] { (menu.*act)(); });
    }
    return menu;
}

DYDevMenu::DYDevMenu(TurnControllerVessra& turnController, CanvasGroup& devMenu, SceneObject& openButton)
    : _turnController(turnController), _devMenu(devMenu), _openButton(openButton) {}

void DYDevMenu::OnCreate() {
    _devMenu->SetAlpha(0);
    _devMenu->SetInteractable(false);
    _devMenu->SetBlocksTouches(false);
    // The opening button shows just when a test device service exists and is enabled. This is
    // decided once, on creation.
    const IDebugMenuController* testDevice = Services::TestDevice();
    _openButton->SetActive(testDevice && testDevice->IsEnabled());
}

void DYDevMenu::OpenDevMenu() {
    _openButton->SetActive(false);
    // Touches are blocked from the start of the fade, so they do not reach the game behind, but
    // the entries react only when it has ended.
    _devMenu->SetBlocksTouches(true);
    Tweens::Fade(*_devMenu, 1, FadeSeconds).Then([this] { _devMenu->SetInteractable(true); });
}

void DYDevMenu::CloseDevMenu() {
    // The entries go dead first, so a second press during the fade cannot force another result.
    // Touches stay blocked until the menu is gone and the opening button is back.
    _devMenu->SetInteractable(false);
    Tweens::Fade(*_devMenu, 0, FadeSeconds).Then([this] {
        _openButton->SetActive(true);
        _devMenu->SetBlocksTouches(false);
    });
}

void DYDevMenu::ForceTieBreaker() {
    _turnController->SetTieBreaker();
    CloseDevMenu();
}

void DYDevMenu::ForcePlayerWin() {
    _turnController->SetUserWinnerAndFinish();
    CloseDevMenu();
}

void DYDevMenu::ForceCPUWin() {
    _turnController->SetCPUWinnerAndFinish();
    CloseDevMenu();
}

}  // namespace zezavedi::game
