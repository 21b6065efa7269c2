// The question whether to leave the match. Whoever shows it binds its buttons.
#pragma once

#include "engine/ui/Button.h"
#include "shell/panels/AdFreePanel.h"

namespace zezavedi::game {

class LeaveGameScreen final : public QuestionWithMrec {
public:
    LeaveGameScreen() : QuestionWithMrec("Leave Game Screen On Screen") {}

    Ref<Button> Continue;
    Ref<Button> Leave;
    Ref<SceneObject> panelVew;

    void Appear();
    void Hide();
};

}  // namespace zezavedi::game
