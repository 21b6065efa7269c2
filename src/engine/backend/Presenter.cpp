#include "engine/backend/Presenter.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/backend/CardPainter.h"
#include "engine/graphics/rendering/Affine.h"
#include "engine/runtime/Screen.h"

namespace zezavedi {

Presenter::Presenter(SDL_Window& window)
    : _window(window), _output(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!_output) {
        _output.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!_output) {
        throw std::runtime_error(fmt::format("cannot draw on the window: {}", SDL_GetError()));
    }
    if (CardPainter::Suits(*_output)) {
        _card = std::make_unique<CardPainter>(*_output);
    }
    ForgetBitmaps();
}

void Presenter::PresentIfChanged() {
    if (!Screen::TakeInvalidation() && !_renderer->NeedsAnotherFrame()) {
        return;
    }
    _renderer->DrawFrame(PixelSize());
    if (!_card) {
        CopySoftwareFrame();
    }
    SDL_RenderPresent(_output.get());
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
    SDL_GetRendererOutputSize(_output.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Presenter::CopySoftwareFrame() {
    const Bitmap& frame = _software.Surface();
    const glm::ivec2 size(frame.Width, frame.Height);
    if (std::exchange(_softwareFrameSize, size) != size) {
        _softwareFrame.reset(SDL_CreateTexture(_output.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    }
    SDL_UpdateTexture(_softwareFrame.get(), nullptr, frame.Texels.data(), frame.BytesPerRow());
    SDL_RenderCopy(_output.get(), _softwareFrame.get(), nullptr, nullptr);
}

}  // namespace zezavedi
