#include "engine/tween/Ease.h"

namespace zezavedi {
namespace {

/// Makes a "back" curve overshoot by a tenth of its way.
constexpr float Overshoot = 1.70158F;
/// The same tenth, for a curve that covers each half of its way in half the time.
constexpr float HalfWayOvershoot = Overshoot * 1.525F;

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Cubic(float t) {
    return t * t * t;
}

}  // namespace

float ApplyEase(Ease ease, float progress) {
    const float t = progress;
    const float rest = 1 - progress;
    if (t <= 0 || rest <= 0) {
        return t <= 0 ? 0 : 1;
    }
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InBack: return Back(t, Overshoot);
        case Ease::OutBack: return 1 - Back(rest, Overshoot);
        case Ease::InOutBack:
            return t < rest ? Back(2 * t, HalfWayOvershoot) / 2 : 1 - Back(2 * rest, HalfWayOvershoot) / 2;
        case Ease::OutCubic: return 1 - Cubic(rest);
        case Ease::InOutCubic: return t < rest ? Cubic(2 * t) / 2 : 1 - Cubic(2 * rest) / 2;
        case Ease::OutQuart: return 1 - Cubic(rest) * rest;
    }
    return t;
}

}  // namespace zezavedi
