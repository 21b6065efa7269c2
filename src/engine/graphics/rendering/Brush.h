// What a graphic draws with: in its own space and its own colour. The brush chooses the resolution.
#pragma once

#include <span>

#include "engine/graphics/Shape.h"
#include "engine/graphics/rendering/StampCache.h"

namespace zezavedi {

class TextLayout;
struct SetCharacter;

struct BrushSettings {
    glm::mat3 LocalToPixels{1};
    Rect ClipPixels;
    /// The graphic's own colour, which a colour tag replaces, and what multiplies it in any case.
    Color Ink = Color::White();
    Color Tint = Color::White();
    /// While its scale is changing, a graphic is drawn from bitmaps of a few fixed sizes, between the pixels.
    bool IsScaling = false;
    /// The same goes for a sprite while its rectangle is changing.
    bool IsResizing = false;
};

class Brush {
public:
    Brush(IPainter& painter, StampCache& stamps, const BrushSettings& settings);

    /// From now on nothing is drawn outside this rectangle.
    void Restrict(const Rect& area);

    void Fill(const Rect& area);
    void DrawShape(const Shape& shape, const Rect& area);
    void DrawSprite(const MaskedSprite& sprite, const Rect& area);
    /// Stretches the sprite between the edges that `border` gives in its own pixels, each of which takes
    /// `unitsPerPixel` of the graphic's space. Edges wider than the area shrink alike to fit.
    void DrawSlicedSprite(const MaskedSprite& sprite, const Rect& area, const Insets& border,
                          float unitsPerPixel);
    void DrawText(const TextLayout& text);
    void DrawTextShadow(const TextLayout& text, const Shadow& shadow);

private:
    /// A stretch of one axis, and the stretch of a bitmap that covers it.
    struct Slice {
        float From = 0;
        float To = 0;
        float SourceFrom = 0;
        float SourceTo = 0;

        Slice Within(float low, float high) const;
    };

    struct Gradient {
        Color Bottom;
        Color Top;
        float BottomY = 0;
        float TopY = 1;

        static Gradient Plain(Color color) { return {color, color}; }
        Color PremultipliedAt(float y) const;
    };

    Color Paint() const { return _settings.Ink * _settings.Tint; }
    Vec2 RasterScale() const;
    Vec2 Snapped(Vec2 point) const;
    Rect Snapped(const Rect& area) const;

    void DrawRounded(const Rect& area, RoundedCorner corner, const Gradient& colors);
    void DrawCharacter(const SetCharacter& character, Vec2 offset, Color color);
    void Stretch(const Stamp& stamp, const Rect& area, Color color);
    void PaintGrid(const Stamp& stamp, std::span<const Slice> columns, std::span<const Slice> rows,
                   const Gradient& colors);
    void PaintCell(const IPaintable* bitmap, Slice across, Slice up, const Gradient& colors);

    IPainter& _painter;
    StampCache& _stamps;
    BrushSettings _settings;
    glm::mat3 _pixelsToLocal;
    Vec2 _pixelsPerUnit;
    bool _snaps;
    /// What can be seen of the graphic's own space.
    Rect _window;
};

}  // namespace zezavedi
