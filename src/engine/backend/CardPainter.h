// Paints with the graphics card.
#pragma once

#include "engine/backend/Sdl.h"
#include "engine/graphics/rendering/Painter.h"

namespace zezavedi {

class CardPainter final : public IPainter {
public:
    /// Whether the renderer is a card's and can blend premultiplied colours.
    static bool Suits(SDL_Renderer& renderer);

    explicit CardPainter(SDL_Renderer& renderer);

    std::unique_ptr<IPaintable> Prepare(Bitmap bitmap) override;
    void Clear(glm::ivec2 size, Color color) override;
    void SetClip(const Rect& clip) override;
    void Paint(const Quad& quad, const IPaintable* bitmap) override;
    void Finish() override;

private:
    SDL_Renderer& _renderer;
    Rect _clip;
};

}  // namespace zezavedi
