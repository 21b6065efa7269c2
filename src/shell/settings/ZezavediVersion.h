// Shows the version. If its object has a button, that opens the debug menu.
#pragma once

#include "engine/scene/Component.h"

namespace zezavedi::game {

class ZezavediVersion final : public Component {
public:
    static void OnVersionClick();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zezavedi::game
