// The phone's display, and which way it is turned.
#pragma once

#include <atomic>

#include "engine/base/Event.h"
#include "engine/runtime/Screen.h"

namespace zezavedi::device {

class Phone;

class Display {
public:
    explicit Display(Phone& phone);

    /// As it is turned now. Safe from any thread.
    ScreenInfo Info() const;
    /// Gives the engine the turned screen, whose unsafe edges have gone round with it. Main thread only.
    void Turn(ScreenOrientation orientation);

    Event<> Turned;

private:
    const ScreenInfo _atLaunch;
    std::atomic<ScreenOrientation> _orientation;
};

}  // namespace zezavedi::device
