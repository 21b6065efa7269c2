// Paints into memory, for screenshots and for machines without a graphics card, with the same smooth
// sampling that a card would give.
#pragma once

#include "engine/graphics/rendering/Painter.h"

namespace zezavedi {

class SoftwarePainter final : public IPainter {
public:
    /// Opaque throughout.
    const Bitmap& Surface() const { return _surface; }

    std::unique_ptr<IPaintable> Prepare(Bitmap bitmap) override;
    void Clear(glm::ivec2 size, Color color) override;
    void SetClip(const Rect& clip) override;
    void Paint(const Quad& quad, const IPaintable* bitmap) override;

private:
    Rect Whole() const;

    Bitmap _surface;
    Rect _clip;
};

}  // namespace zezavedi
