/*
 * Builds the loading canvas from the shared widgets: a dimming backdrop, a centred spinner, and
 * last the capture of input for the whole screen.
 */
#include "style/LoadingScreen.h"

#include "engine/input/Input.h"
#include "style/Widgets.h"

namespace zezavedi::style {

SceneObject& BuildLoadingScreen(SceneObject* parent) {
    constexpr float SpinnerSize = 96;
    SceneObject& screen = AddCanvas("LoadingScreen", Layers::Loading, CanvasFit::Whole, parent).Object();
    AddBackdrop(screen);
    AddSpinner(screen, Centered(Vec2(SpinnerSize)));
    Input::Capture(screen);
    return screen;
}

}  // namespace zezavedi::style
