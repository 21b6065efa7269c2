#include "engine/backend/Presenter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/backend/CardPainter.h"
#include "engine/graphics/rendering/Affine.h"
#include "engine/runtime/Screen.h"

namespace zezavedi {
namespace {

constexpr std::array GraphicsDevices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};

bool HasGraphicsCard() {
    return std::any_of(GraphicsDevices.begin(), GraphicsDevices.end(), [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
}

/// Null when the frames are to be painted in software.
SDL_Renderer* OpenCard(SDL_Window& window) {
    // Without a card the system would emulate one, at five times the memory that painting in software takes.
    // SDL's own variable still chooses for whoever sets it.
    if (!HasGraphicsCard() && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr) {
        return nullptr;
    }
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> card(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    return card && CardPainter::Suits(*card) ? card.release() : nullptr;
}

void Copy(const Bitmap& frame, const SDL_Rect& area, SDL_Surface& surface) {
    auto* target = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{area.y} * surface.pitch +
                   std::ptrdiff_t{area.x} * surface.format->BytesPerPixel;
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGBA32, &frame.At(area.x, area.y), frame.BytesPerRow(),
                      surface.format->format, target, surface.pitch);
}

}  // namespace

Presenter::Presenter(SDL_Window& window, Color fill) : _window(window), _fill(fill.WithAlpha(1)) {
    // Only X11 takes finished pixels without a card, real or emulated.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION,
                std::string_view(SDL_GetCurrentVideoDriver()) == "x11" ? "0" : "1");
    _output.reset(OpenCard(window));
    if (_output) {
        _card = std::make_unique<CardPainter>(*_output);
    } else if (SDL_Surface* surface = SDL_GetWindowSurface(&window)) {
        _preparing = std::jthread([this, surface] {
            std::memset(surface->pixels, 0, std::size_t(surface->h) * std::size_t(surface->pitch));
            _software.Adopt(Bitmap::Blank(surface->w, surface->h));
        });
    } else {
        throw std::runtime_error(fmt::format("cannot draw on the window: {}", SDL_GetError()));
    }
    ForgetBitmaps();
}

void Presenter::WaitUntilReady() {
    if (_preparing.joinable()) {
        _preparing.join();
    }
}

bool Presenter::PresentIfChanged() {
    // Before the first picture the invalidation is kept for the frame that has one, and a window that shows
    // its fill meanwhile keeps it, where a frame would be black.
    if (!_hasPicture && HasNothingToDraw()) {
        if (_isShown && !_showsLastFrame) {
            PaintFill();
        }
        return false;
    }
    // Not even to sharpen a picture drawn in haste: a new scene is seen only once it has started.
    if (Screen::IsPictureHeld() || (!Screen::TakeInvalidation() && !_renderer->NeedsAnotherFrame())) {
        return false;
    }
    _hasPicture = true;
    if (!std::exchange(_isShown, true)) {
        SDL_ShowWindow(&_window);
    }
    _renderer->DrawFrame(PixelSize());
    if (!_card) {
        ShowSoftwareFrame();
    }
    return true;
}

void Presenter::ShowFill() {
    if (!std::exchange(_isShown, true)) {
        SDL_ShowWindow(&_window);
        PaintFill();
    }
}

void Presenter::PaintFill() {
    IPainter& painter = _card ? *_card : static_cast<IPainter&>(_software);
    painter.Clear(PixelSize(), _fill);
    painter.Finish();
    if (_card) {
        _showsLastFrame = true;
    } else {
        ShowSoftwareFrame();
    }
}

void Presenter::ForgetFrame() {
    _showsLastFrame = false;
    Screen::Invalidate();
}

void Presenter::ForgetBitmaps() {
    _renderer.emplace(_card ? *_card : _software);
}

Vec2 Presenter::ToScreen(int x, int y) const {
    glm::ivec2 windowSize{};
    SDL_GetWindowSize(&_window, &windowSize.x, &windowSize.y);
    const glm::ivec2 pixels = PixelSize();
    const Vec2 pixel = (Vec2(x, y) + 0.5F) * Vec2(pixels) / Vec2(glm::max(windowSize, 1));
    return Affine::Apply(glm::inverse(ScreenToSurface(pixels)), pixel);
}

glm::ivec2 Presenter::PixelSize() const {
    glm::ivec2 size{};
    if (_output) {
        SDL_GetRendererOutputSize(_output.get(), &size.x, &size.y);
    } else if (const SDL_Surface* surface = SDL_GetWindowSurface(&_window)) {
        size = {surface->w, surface->h};
    }
    return glm::max(size, 1);
}

void Presenter::ShowSoftwareFrame() {
    const Bitmap& frame = _software.Surface();
    SDL_Surface* surface = SDL_GetWindowSurface(&_window);
    if (!surface || surface->w != frame.Width || surface->h != frame.Height) {
        _showsLastFrame = false;
        return;
    }
    const std::vector<Rect> whole{Rect::Between({0, 0}, Vec2(frame.Width, frame.Height))};
    SDL_Rect all{};
    for (const Rect& area : std::exchange(_showsLastFrame, true) ? _software.ChangedAreas() : whole) {
        const SDL_Rect box = ToSdl(area);
        Copy(frame, box, *surface);
        const SDL_Rect earlier = all;
        SDL_UnionRect(&earlier, &box, &all);
    }
    // In one piece, or the display could show half of a move.
    SDL_UpdateWindowSurfaceRects(&_window, &all, 1);
}

}  // namespace zezavedi
