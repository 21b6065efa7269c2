// The game, in a window.
#include "app/launch/CommandLine.h"
#include "engine/backend/Window.h"
#include "shell/views/Scenery.h"

namespace zezavedi::app {
namespace {

// A bad profile or asset throws while the plan is made, before there is a window, and Main reports
// it.
void Play(const LaunchOptions& options) {
    const LaunchPlan plan(options);
    const ScreenInfo& screen = plan.Engine.Screen;
    Window window(plan.Engine.Application.ProductName, Vec2(screen.Width, screen.Height),
                  game::StartBackground);
    // Declared after the window, the launch is destroyed before it, so the game ends while its
    // window still exists.
    Launch launch(plan);
    window.Run(launch.Engine());
}

}  // namespace
}  // namespace zezavedi::app

int main(int argc, char** argv) {
    using namespace zezavedi::app;
    return Main({"zezavedi", "Zezavedi, a tile game against the computer.", Play}, argc, argv);
}
