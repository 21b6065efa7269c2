// Blends one quad onto a bitmap, with the same smooth sampling that a graphics card would give.
#pragma once

#include "engine/graphics/rendering/Painter.h"

namespace zezavedi {

/// Paints what lies in both `clip` and `part`, which are whole pixels of the surface. A pixel comes out the
/// same whatever the part, so a frame can be painted piece by piece. Without a bitmap the quad is plain.
void PaintQuad(Bitmap& surface, const Quad& quad, const Bitmap* bitmap, const Rect& clip, const Rect& part);

}  // namespace zezavedi
