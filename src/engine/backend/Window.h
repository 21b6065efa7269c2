// The desktop window that shows the screen, and the loop that runs the engine in real time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace zezavedi {

class Engine;

class Window {
public:
    /// Opens a window of the screen's proportions. It needs no engine yet, so it can be made before anything
    /// is written. Throws `std::runtime_error`, with one line on the cause, when there is no display. The
    /// window shows the start screen's background, the fill, for as long as a slow start has nothing to draw.
    Window(const std::string& title, Vec2 screenSize, Color fill);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Gives a launched engine the window's input, clipboard and sound, and runs its frames until the window
    /// is closed, SIGTERM or SIGINT arrives or the program asks to quit. Then it closes the engine.
    void Run(Engine& engine);

    /// The steps of `Run`, for a caller that acts between the frames. `RunFrame` waits until a frame is due,
    /// and for as long as the window is minimised; it is false when the program is to end, and at once in
    /// every call after that.
    void Attach(Engine& engine);
    [[nodiscard]] bool RunFrame();
    void Close();

    std::int64_t FramesDrawn() const;

private:
    class Implementation;

    std::unique_ptr<Implementation> _implementation;
};

}  // namespace zezavedi
