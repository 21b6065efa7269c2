// The least that any program with a window costs: it draws one frame, and then only polls, 60 times a second.
// Its arguments are the window's width and height and the name of the renderer.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <SDL2/SDL.h>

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
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::atoi(argv[1]), std::atoi(argv[2]), 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("drawn");
    std::fflush(stdout);

    for (SDL_Event event{}; event.type != SDL_QUIT;) {
        if (SDL_PollEvent(&event) == 0) {
            std::this_thread::sleep_for(Frame);
        }
    }
    SDL_Quit();
}
