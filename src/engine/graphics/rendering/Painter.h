// What the renderer needs of a surface: to blend textured parallelograms onto it. Lengths are the surface's
// pixels, counted from the top left.
#pragma once

#include <array>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/rendering/Bitmap.h"

namespace zezavedi {

/// A bitmap in the form in which one painter uses it.
class IPaintable {
public:
    virtual ~IPaintable() = default;
};

struct Quad {
    /// Going round: the start, along the first side, the opposite corner, along the second side.
    std::array<Vec2, 4> Corners{};
    /// The points of the bitmap at the start and at the opposite corner, in its pixels.
    Vec2 SourceFrom{};
    Vec2 SourceTo{};
    /// They multiply the bitmap, changing along the second side. Their channels are already scaled by alpha.
    Color ColorFrom;
    Color ColorTo;
};

class IPainter {
public:
    virtual ~IPainter() = default;

    /// The bitmap is not empty. Null when the surface cannot hold it.
    virtual std::unique_ptr<IPaintable> Prepare(Bitmap bitmap) = 0;

    /// Starts a frame of that size, all in one colour.
    virtual void Clear(glm::ivec2 size, Color color) = 0;
    /// In whole pixels, and never empty.
    virtual void SetClip(const Rect& clip) = 0;
    /// Covers the pixels whose centres are inside, sampling bilinearly. Without a bitmap the quad is plain.
    virtual void Paint(const Quad& quad, const IPaintable* bitmap) = 0;
    /// Ends the frame. Its bitmaps must last until then.
    virtual void Finish() = 0;
};

}  // namespace zezavedi
