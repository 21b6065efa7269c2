// Marks a root object that the device draws over the game. It is not the game's to destroy.
#pragma once

#include "engine/scene/Component.h"

namespace zezavedi {

class SystemOverlay final : public Component {};

}  // namespace zezavedi
