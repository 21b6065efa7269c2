// The curves along which a tween runs from 0 to 1.
#pragma once

namespace zezavedi {

/// The "back" curves overshoot their ends.
enum class Ease { Linear, InBack, OutBack, InOutBack, OutCubic, InOutCubic, OutQuart };

float ApplyEase(Ease ease, float progress);

}  // namespace zezavedi
