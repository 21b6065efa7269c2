#include "engine/backend/Presenter.h"

#include <algorithm>
#include <array>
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

SDL_Renderer* OpenOutput(SDL_Window& window) {
    // Without a card the system would emulate one, at five times the memory that painting in software takes.
    // SDL's own variable still chooses for whoever sets it.
    if (HasGraphicsCard() || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
        if (SDL_Renderer* output = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
            return output;
        }
    }
    // Only X11 takes finished pixels without a card, real or emulated.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION,
                std::string_view(SDL_GetCurrentVideoDriver()) == "x11" ? "0" : "1");
    return SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Presenter::Presenter(SDL_Window& window) : _window(window), _output(OpenOutput(window)) {
    if (!_output) {
        throw std::runtime_error(fmt::format("cannot draw on the window: {}", SDL_GetError()));
    }
    if (CardPainter::Suits(*_output)) {
        _card = std::make_unique<CardPainter>(*_output);
    }
    ForgetBitmaps();
}

bool Presenter::PresentIfChanged() {
    if (!Screen::TakeInvalidation() && !_renderer->NeedsAnotherFrame()) {
        return false;
    }
    _renderer->DrawFrame(PixelSize());
    if (!_card) {
        CopySoftwareFrame();
    }
    SDL_RenderPresent(_output.get());
    return true;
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
