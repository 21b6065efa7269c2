// The game without a window, on a virtual clock, played by commands from standard input.
#include "app/driver/Driver.h"

#include <csignal>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

#include "app/launch/CommandLine.h"
#include "engine/backend/Fonts.h"

namespace zezavedi::app {
namespace {

// The interrupted read starts again on an empty file, so the game closes as at any other end of its input.
void EndInput(int /*signal*/) {
    dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
}

void Drive(LaunchOptions options) {
    std::signal(SIGINT, EndInput);
    std::signal(SIGTERM, EndInput);

    options.OnVirtualClock = true;
    const LaunchPlan plan(options);
    // As the window does: without its fonts the game would show no text.
    Fonts::RequireInstalled();
    Launch launch(plan);
    Driver driver(launch.Engine());
    for (std::string line; !driver.IsClosed() && std::getline(std::cin, line);) {
        std::cout << driver.Execute(line) << std::endl;
    }
    launch.Engine().Close();
}

}  // namespace
}  // namespace zezavedi::app

int main(int argc, char** argv) {
    using namespace zezavedi::app;
    return Main(
        {"zezavedi-driver",
         "Zezavedi without a window: reads one command a line and answers each with a line of JSON.", Drive},
        argc, argv);
}
