// A sprite in the world, centred on its object.
#pragma once

#include <optional>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace zezavedi {

class SpriteRenderer : public Graphic {
public:
    static constexpr float PixelsPerUnit = 100;

    /// Without a size, in world units, it is as large as the sprite at `PixelsPerUnit`.
    explicit SpriteRenderer(Sprite sprite = {}, std::optional<Vec2> size = {}, int sortingOrder = 0);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { Restyle(_sprite, sprite); }
    Vec2 Size() const;
    void SetSize(std::optional<Vec2> size) { Restyle(_size, size); }

    Rect LocalBounds() const override;
    void Draw(Brush& brush) const override;

private:
    Sprite _sprite;
    std::optional<Vec2> _size;
};

}  // namespace zezavedi
