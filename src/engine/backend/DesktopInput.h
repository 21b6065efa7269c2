// Makes the mouse the phone's finger, Escape its back key, and the keyboard and clipboard its own.
#pragma once

#include "engine/backend/Sdl.h"

namespace zezavedi {

class Presenter;

namespace DesktopInput {

/// Passes an event on to the engine, if it is one of input.
void Forward(const SDL_Event& event, const Presenter& presenter);

void ConnectClipboard();

}  // namespace DesktopInput

}  // namespace zezavedi
