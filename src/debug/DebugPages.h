// The debug pages of this layer and of those before it, for the table in `app`.
#pragma once

#include "debug/menu/DebugPageRegistration.h"

namespace zezavedi {}  // namespace zezavedi
