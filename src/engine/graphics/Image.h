// Fills its object's rectangle with a sprite, a shape or a plain colour.
#pragma once

#include <optional>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Shape.h"
#include "engine/graphics/Sprite.h"

namespace zezavedi {

enum class ImageMode {
    Stretch,
    /// As large as fits without distortion.
    PreserveAspect,
    /// As small as covers the rectangle without distortion; what sticks out is cut off.
    Cover,
};

class Image : public Graphic {
public:
    explicit Image(Color color = Color::White());
    explicit Image(Sprite sprite, Color color = Color::White());
    /// The shape is drawn while there is no sprite.
    explicit Image(const Shape& shape, Color color = Color::White());

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite);
    ImageMode Mode() const { return _mode; }
    void SetMode(ImageMode mode) { Restyle(_mode, mode); }
    /// The units that one pixel of the sprite takes in the native size; 1 at first.
    void SetSpriteScale(float unitsPerPixel);
    /// Gives the object the sprite's size.
    void SetNativeSize();

    /// Edges of the sprite, in its own pixels, that keep their size however the rectangle is stretched: the
    /// corners stay as drawn, the sides stretch along their length and the middle both ways. The mode is not
    /// used while there are any.
    const Insets& Border() const { return _border; }
    void SetBorder(const Insets& border) { Restyle(_border, border); }

    /// The share that is drawn, from 0 to 1, counted from the left.
    void SetFillAmount(float amount);

    /// The sprite shows only where the mask, stretched over it, is brighter than the cut-off: 1 hides all and
    /// 0 shows all. Without a mask the sprite's own alpha serves as one.
    float Cutoff() const { return _cutoff; }
    /// A change that leaves every pixel as it was asks for no drawing.
    void SetCutoff(float cutoff);
    void SetCutoffMask(const Sprite& mask) { Restyle(_cutoffMask, mask); }
    /// Whether the two cut-offs draw the same picture, as far as the mask's pixels tell. Without a mask only
    /// the same cut-off does.
    bool CutsAlike(float a, float b) const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(Brush& brush) const override;

private:
    Vec2 PreferredSize() const;
    void DrawSprite(Brush& brush, const Rect& area) const;

    Sprite _sprite;
    Sprite _cutoffMask;
    Insets _border;
    std::optional<Shape> _shape;
    ImageMode _mode = ImageMode::Stretch;
    float _spriteScale = 1;
    float _fillAmount = 1;
    float _cutoff = 0;
};

}  // namespace zezavedi
