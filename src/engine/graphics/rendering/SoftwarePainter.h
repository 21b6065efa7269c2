// Paints into memory, for screenshots and for machines without a graphics card. It collects a frame's quads,
// and paints only where they differ from the last frame's.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/graphics/rendering/ChangeGrid.h"
#include "engine/graphics/rendering/Painter.h"

namespace zezavedi {

class SoftwarePainter final : public IPainter {
public:
    /// The last finished frame. Opaque throughout.
    const Bitmap& Surface() const { return _surface; }
    /// Where it differs from the frame before.
    const std::vector<Rect>& ChangedAreas() const { return _changedAreas; }

    /// Paints the frames of its size on this surface, which may have been made ahead of them.
    void Adopt(Bitmap surface) { _surface = std::move(surface); }

    std::unique_ptr<IPaintable> Prepare(Bitmap bitmap) override;
    void Clear(glm::ivec2 size, Color color) override;
    void SetClip(const Rect& clip) override;
    void Paint(const Quad& quad, const IPaintable* bitmap) override;
    void Finish() override;

private:
    struct Stroke {
        Quad Shape;
        const Bitmap* Pixels = nullptr;
        Rect Clip;
        Rect Bounds;
    };

    void Repaint(const Rect& area);
    Rect Whole() const;

    Bitmap _surface;
    Texel _background;
    Rect _clip;
    std::vector<Stroke> _strokes;
    ChangeGrid _changes;
    std::vector<Rect> _changedAreas;
    std::uint64_t _bitmapCount = 0;
};

}  // namespace zezavedi
