/*
 * Hands its sprite to the brush, stretched over a box centred on the object's origin.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <utility>

#include "engine/graphics/rendering/Brush.h"

namespace zezavedi {

SpriteRenderer::SpriteRenderer(Sprite sprite, std::optional<Vec2> size, int sortingOrder)
    : _sprite(std::move(sprite)), _size(size) {
    SetSortingOrder(sortingOrder);
}

Vec2 SpriteRenderer::Size() const {
    // Without a set size, a picture 250 pixels wide is 2.5 units wide.
    return _size ? *_size : _sprite.NativeSize() / PixelsPerUnit;
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 half = Size() / 2.0F;
    return Rect::Between(-half, half);
}

void SpriteRenderer::Draw(Brush& brush) const {
    if (_sprite) {
        brush.DrawSprite({_sprite}, LocalBounds());
    }
}

}  // namespace zezavedi
