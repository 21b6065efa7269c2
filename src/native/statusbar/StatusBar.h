// The module that decides at start-up whether the status bar shows: only beside a notch, where it costs
// the game no room.
#pragma once

#include "core/config/IConfigurationManager.h"

namespace zezavedi {

class StatusBar {
public:
    explicit StatusBar(IConfigurationManager& configurations);

    static bool DoesTopCutoutExist();
};
ZZ_MODULE(StatusBar);

}  // namespace zezavedi
