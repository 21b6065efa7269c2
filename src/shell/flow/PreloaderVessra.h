// Shows the title, and then reopens the match that was interrupted or else goes to the menu.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

class PreloaderVessra final : public Component {
public:
    Ref<SceneObject> header;

private:
    void OnStart() override;

    void GoUp();
    static void LoadGame();
    static void LoadMenu();
};

}  // namespace zezavedi::game
