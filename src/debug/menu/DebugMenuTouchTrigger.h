// The gesture that asks for the debug menu: three quick taps in the lower half of the screen, the third held
// for a second.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class IMediator;

class DebugMenuTouchTrigger final : public Component {
public:
    static constexpr int RequiredTaps = 3;
    static constexpr double TapTimeWindow = 0.5;
    static constexpr double RequiredHoldTime = 1;
    /// A share of the screen's height.
    static constexpr float BottomAreaThreshold = 0.5F;

    explicit DebugMenuTouchTrigger(IMediator& mediator) : _mediator(mediator) {}

private:
    void Update() override;
    void CountTap();
    void Reset();

    IMediator& _mediator;
    double _lastTapTime = 0;
    double _holdStartTime = 0;
    Vec2 _lastPosition{};
    int _tapCount = 0;
    bool _waitingForHold = false;
};

}  // namespace zezavedi
