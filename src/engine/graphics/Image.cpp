/*
 * Draws a sprite, a shape or a plain fill into the object's rectangle, in that order of
 * preference. Most setters go through Restyle, which asks for a redraw only if the value changed;
 * those that alter the preferred size then ask for a new layout as well. The cut-off is compared
 * by what the mask would show instead.
 */
#include "engine/graphics/Image.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/rendering/Brush.h"
#include "engine/graphics/rendering/MaskRange.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

Image::Image(Color color) {
    SetColor(color);
    SetTouchable(true);
}

Image::Image(Sprite sprite, Color color) : Image(color) {
    _sprite = std::move(sprite);
}

Image::Image(const Shape& shape, Color color) : Image(color) {
    _shape = shape;
}

void Image::SetSprite(const Sprite& sprite) {
    if (Restyle(_sprite, sprite)) {
        RequestLayout();
    }
}

void Image::SetSpriteScale(float unitsPerPixel) {
    if (Restyle(_spriteScale, unitsPerPixel)) {
        RequestLayout();
    }
}

void Image::SetNativeSize() {
    if (_sprite) {
        Object().SetSize(PreferredSize());
    }
}

void Image::SetFillAmount(float amount) {
    Restyle(_fillAmount, std::clamp(amount, 0.0F, 1.0F));
}

void Image::SetCutoff(float cutoff) {
    if (cutoff != _cutoff) {
        // Compared before the new value is stored, and stored even when nothing visible changes,
        // so that Cutoff() returns what was set.
        const bool isSeen = !CutsAlike(_cutoff, cutoff);
        _cutoff = cutoff;
        if (isSeen) {
            RequestRedraw();
        }
    }
}

bool Image::CutsAlike(float a, float b) const {
    if (a == b) {
        return true;
    }
    // Without a mask, or a range for it, different cut-offs count as different pictures.
    const std::optional<MaskRange> range = _cutoffMask ? MaskRanges::Of(_cutoffMask) : std::nullopt;
    return range && range->CutsAlike(a, b);
}

float Image::PreferredWidth() const {
    return PreferredSize().x;
}

float Image::PreferredHeight(float /*width*/) const {
    return PreferredSize().y;
}

Vec2 Image::PreferredSize() const {
    return _sprite.NativeSize() * _spriteScale;
}

void Image::Draw(Brush& brush) const {
    const Rect area = LocalBounds();
    if (area.IsEmpty()) {
        return;
    }
    // The picture is cut, not squeezed: at 0.25 a width of 200 shows its left 50, while the sprite
    // is still laid out over all 200.
    if (_fillAmount < 1) {
        brush.Restrict({area.X, area.Y, area.Width * _fillAmount, area.Height});
    }
    if (_sprite) {
        DrawSprite(brush, area);
    } else if (_shape) {
        brush.DrawShape(*_shape, area);
    } else {
        brush.Fill(area);
    }
}

void Image::DrawSprite(Brush& brush, const Rect& area) const {
    const Vec2 native = _sprite.NativeSize();
    if (native.x <= 0 || native.y <= 0) {
        return;
    }
    const MaskedSprite picture{_sprite, _cutoffMask, _cutoff};
    if (_border != Insets{}) {
        brush.DrawSlicedSprite(picture, area, _border, _spriteScale);
        return;
    }
    // A sprite of 100 by 50 in a square of 200 gives 2 and 4: PreserveAspect draws it at 200 by
    // 100, Cover at 400 by 200 cut to the square.
    const Vec2 fit = area.Size() / native;
    const auto scaledBy = [&](float scale) {
        return Rect::Between(area.Center() - native * scale / 2.0F, area.Center() + native * scale / 2.0F);
    };
    switch (_mode) {
        case ImageMode::Stretch: brush.DrawSprite(picture, area); break;
        case ImageMode::PreserveAspect: brush.DrawSprite(picture, scaledBy(std::min(fit.x, fit.y))); break;
        case ImageMode::Cover:
            brush.Restrict(area);
            brush.DrawSprite(picture, scaledBy(std::max(fit.x, fit.y)));
            break;
    }
}

}  // namespace zezavedi
