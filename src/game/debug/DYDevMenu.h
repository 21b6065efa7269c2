// Lets a tester end the round at once: as a tie, as the human's or as the computer's. For test devices.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi {
class CanvasGroup;
}

namespace zezavedi::game {

class TurnControllerVessra;

class DYDevMenu final : public Component {
public:
    /// Builds the menu and the button that opens it.
    static DYDevMenu& Create(SceneObject& canvas, TurnControllerVessra& turnController);
    DYDevMenu(TurnControllerVessra& turnController, CanvasGroup& devMenu, SceneObject& openButton);

    void OpenDevMenu();
    void CloseDevMenu();

    void ForceTieBreaker();
    void ForcePlayerWin();
    void ForceCPUWin();

private:
    void OnCreate() override;

    Ref<TurnControllerVessra> _turnController;
    Ref<CanvasGroup> _devMenu;
    Ref<SceneObject> _openButton;
};

}  // namespace zezavedi::game
