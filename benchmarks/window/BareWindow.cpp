// The least that any program with a picture costs: it draws one frame of 40 sprites, and then only polls, 60
// times a second. Its arguments are the window's width and height and the name of the renderer.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <SDL2/SDL.h>

namespace {

constexpr int Sprites = 40;
constexpr int SpritesInARow = 5;
constexpr int TexturePixels = 32;

/// A white disc with a dark rim on a clear ground, which the sprites tint, so that their edges are blended.
SDL_Texture* MakeTexture(SDL_Renderer& renderer) {
    std::array<std::uint32_t, std::size_t{TexturePixels} * TexturePixels> pixels{};
    constexpr float Middle = (TexturePixels - 1) / 2.0F;
    for (int y = 0; y < TexturePixels; ++y) {
        for (int x = 0; x < TexturePixels; ++x) {
            const float distance = SDL_sqrtf((x - Middle) * (x - Middle) + (y - Middle) * (y - Middle));
            const std::uint32_t colour = distance < Middle - 3 ? 0xFFFFFFFF
                                         : distance < Middle   ? 0xFF404040
                                                               : 0;
            pixels[std::size_t(y) * TexturePixels + x] = colour;
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             TexturePixels, TexturePixels);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, pixels.data(), TexturePixels * sizeof(std::uint32_t));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

void Draw(SDL_Renderer& renderer, SDL_Texture& texture, int width, int height) {
    SDL_SetRenderDrawColor(&renderer, 24, 96, 72, 255);
    SDL_RenderClear(&renderer);
    constexpr int Rows = Sprites / SpritesInARow;
    const int side = std::min(width / SpritesInARow, height / Rows);
    for (int sprite = 0; sprite < Sprites; ++sprite) {
        const auto shade = static_cast<Uint8>(255 * sprite / Sprites);
        SDL_SetTextureColorMod(&texture, 255 - shade, 128 + shade / 2, shade);
        const SDL_Rect place{sprite % SpritesInARow * side, sprite / SpritesInARow * side, side, side};
        SDL_RenderCopy(&renderer, &texture, nullptr, &place);
    }
    SDL_RenderPresent(&renderer);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::chrono::microseconds Frame{16'667};
    if (argc != 4) {
        return EXIT_FAILURE;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, argv[3]);
    if (std::string_view(argv[3]) == "software" && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        // Or SDL would show the finished pixels by way of an emulated graphics card.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Init(SDL_INIT_VIDEO);
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer ? MakeTexture(*renderer) : nullptr;
    if (!texture) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    Draw(*renderer, *texture, width, height);
    std::puts("drawn");
    std::fflush(stdout);

    for (SDL_Event event{}; event.type != SDL_QUIT;) {
        if (SDL_PollEvent(&event) == 0) {
            std::this_thread::sleep_for(Frame);
        }
    }
    SDL_Quit();
}
