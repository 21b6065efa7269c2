// Finds, measures and rasterises the pictures that sprites name.
#pragma once

#include <functional>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/rendering/Bitmap.h"

namespace zezavedi::PictureFiles {

/// How long a picture is shown at its size. The sizes that a drawing passes through while it grows or
/// shrinks are each shown for a frame or two, and differ from launch to launch with the frames' timing, so
/// no later launch is the quicker for them. One that is at rest in a frame may still be at the top of a
/// swing: it is only held in the picture cache, for the drawer to keep once two frames running find it at
/// rest at that size.
enum class Seen { Lasting, Resting, InPassing };

/// Nothing, for a sprite without a usable picture.
Vec2 SizeOf(const Sprite& sprite);
/// Whether the picture is made of shapes rather than pixels.
bool IsDrawing(const Sprite& sprite);

/// A drawing comes at exactly that size; a picture made of pixels may come smaller. Empty on failure. A large
/// drawing that lasts or rests is taken from the picture cache, or kept or held there.
Bitmap Rasterize(const Sprite& sprite, glm::ivec2 size, Seen seen = Seen::Lasting);
/// Reads the picture now, and returns what rasterises it as `Rasterize` does. That may run on any thread
/// until the engine ends.
std::function<Bitmap()> Rasterizing(const Sprite& sprite, glm::ivec2 size, Seen seen = Seen::Lasting);

}  // namespace zezavedi::PictureFiles
