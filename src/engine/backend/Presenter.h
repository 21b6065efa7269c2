// Puts frames on a window: with the graphics card where there is one, in software otherwise.
#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "engine/backend/Sdl.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/graphics/rendering/SoftwarePainter.h"

namespace zezavedi {

class Presenter {
public:
    /// Throws `std::runtime_error` when the window cannot be drawn on at all. The fill is what the window
    /// shows if it has to be shown before the scene has anything to draw.
    Presenter(SDL_Window& window, Color fill);
    /// The memory of the surfaces that frames are painted on and copied to takes milliseconds to come into
    /// use, so it is prepared on a thread of its own meanwhile. Waits for that: call it before anything else.
    void WaitUntilReady();

    /// Draws a frame only if it would differ from the last, and tells whether it did. The window stays
    /// hidden, and nothing is drawn, until the scene has something to show or `ShowFill` is called: a player
    /// sees the first picture at once, and never a black window before it.
    bool PresentIfChanged();
    /// Shows the window, filled, for a start that has nothing to draw yet. The fill stays until the first
    /// picture replaces it. Does nothing once the window is shown.
    void ShowFill();
    bool IsShown() const { return _isShown; }
    /// Whether the last frame drew something that changed size in haste, and so owes a finished picture.
    bool NeedsAnotherFrame() const { return _renderer && _renderer->NeedsAnotherFrame(); }
    /// For when the window has lost what it showed.
    void ForgetFrame();
    /// For when the card has lost what it held.
    void ForgetBitmaps();

    /// From the window's coordinates, which on a dense display are not its pixels, to the screen's.
    Vec2 ToScreen(int x, int y) const;

private:
    glm::ivec2 PixelSize() const;
    void ShowSoftwareFrame();
    void PaintFill();

    SDL_Window& _window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> _output;
    std::unique_ptr<IPainter> _card;
    SoftwarePainter _software;
    const Color _fill;
    bool _showsLastFrame = false;
    bool _isShown = false;
    bool _hasPicture = false;
    std::optional<Renderer> _renderer;
    std::jthread _preparing;
};

}  // namespace zezavedi
