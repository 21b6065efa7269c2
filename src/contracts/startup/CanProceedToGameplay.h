// The gate before gameplay.
#pragma once

#include "core/bus/MessageType.h"

namespace zezavedi {

/// Sent once, when consent and tracking authorization are settled; from then on a request for it is answered.
struct CanProceedToGameplay : IHistoryTracked {};
ZZ_RECORD(CanProceedToGameplay, (IHistoryTracked), ());

}  // namespace zezavedi
