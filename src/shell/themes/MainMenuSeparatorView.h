// Gives a line of the menu the theme's colour.
#pragma once

#include "engine/async/Task.h"
#include "engine/graphics/Image.h"
#include "shell/themes/ThemeData.h"

namespace zezavedi::game {

class MainMenuSeparatorView final : public Component {
public:
    Ref<Image> separatorImage;

private:
    void OnStart() override { Follow(); }

    Task<> Follow();
    void UpdateColor(const ThemeUpdatedEvent& event);
};

}  // namespace zezavedi::game
