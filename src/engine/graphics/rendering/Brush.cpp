/*
 * Turns shapes, sprites and text in a graphic's own space into quads for the painter. Each drawing
 * method picks a resolution, gets a bitmap from the stamp cache and cuts its area into slices;
 * `PaintCell` then trims these to the window, converts their corners to pixels and hands them
 * over. The settings are fixed when the brush is made, but `Restrict` narrows the window for the
 * calls that follow it. Upright graphics whose scale is at rest are snapped to whole pixels, the
 * others are not.
 */
#include "engine/graphics/rendering/Brush.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/rendering/Affine.h"
#include "engine/graphics/rendering/PictureFiles.h"
#include "engine/text/TextLayout.h"

namespace zezavedi {
namespace {

// The limit for each side of a sprite's bitmap. A larger sprite is stretched from it.
constexpr float MaxBitmapPixels = 4096;
/// Below a pixel a font refuses the size, and would draw at the one it had before.
constexpr float MinGlyphPixels = 2;
constexpr float MaxGlyphPixels = 512;
constexpr float MaxCornerPixels = 256;

/// A small sprite is rasterised finer than the screen, so it stays sharp between pixels and at any angle.
constexpr float SmallSpritePixels = 320;
constexpr float SmallSpriteOversampling = 1.5F;
constexpr float SmallSpriteSizesPerDoubling = 3;
constexpr float ScalingSizesPerDoubling = 2;

/// Edges often lie at exact halves of a pixel, where rounding errors would make them flicker.
constexpr float SnapBias = 0.013F;
constexpr float UprightTolerance = 1e-4F;

constexpr float UnderlineDepthInEms = 0.15F;
constexpr float UnderlineThicknessInEms = 0.06F;

/// The next larger of a geometric row of sizes.
Vec2 RoundedUp(Vec2 size, float sizesPerDoubling) {
    // At two sizes per doubling, 100 becomes 128: log2 is 6.64, doubled 13.29, rounded up 14,
    // halved 7. The result is never much below the size asked for, and at most about 1.41 times
    // it.
    return glm::exp2(glm::ceil(glm::log2(size) * sizesPerDoubling) / sizesPerDoubling);
}

glm::ivec2 BitmapSize(Vec2 pixels) {
    // At least one pixel a side, so that a sliver still gets a bitmap.
    return glm::clamp(glm::round(pixels), 1.0F, MaxBitmapPixels);
}

float Larger(Vec2 lengths) {
    return std::max(lengths.x, lengths.y);
}

bool IsUpright(const glm::mat3& matrix) {
    const Vec2 axis = glm::abs(glm::normalize(Vec2(matrix[0])));
    // Quarter turns count as upright too, since one part of the axis is then close to 0.
    return std::min(axis.x, axis.y) < UprightTolerance;
}

Rect Grown(const Rect& area, Vec2 margin) {
    return {area.X - margin.x, area.Y - margin.y, area.Width + 2 * margin.x, area.Height + 2 * margin.y};
}

Rect Moved(const Rect& area, Vec2 offset) {
    return {area.X + offset.x, area.Y + offset.y, area.Width, area.Height};
}

}  // namespace

// Trims the stretch to a range and its source in proportion: 0 to 10 showing 0 to 100, kept within
// 2 to 20, becomes 2 to 10 showing 20 to 100. A source that runs backwards works alike. When
// nothing is left, both ends are 0, which `PaintCell` takes as empty; `sourceAt` is not called
// then, so it never divides by a length of 0.
Brush::Slice Brush::Slice::Within(float low, float high) const {
    const auto sourceAt = [this](float at) {
        return SourceFrom + (SourceTo - SourceFrom) * (at - From) / (To - From);
    };
    const float from = std::max(From, low);
    const float to = std::min(To, high);
    return from < to ? Slice{from, to, sourceAt(from), sourceAt(to)} : Slice{};
}

Color Brush::Gradient::PremultipliedAt(float y) const {
    const auto premultiplied = [](Color color) {
        // Limited before multiplying, so that no colour channel exceeds the alpha.
        const glm::vec4 limited = glm::clamp(glm::vec4(color.R, color.G, color.B, color.A), 0.0F, 1.0F);
        return Color{limited.r * limited.a, limited.g * limited.a, limited.b * limited.a, limited.a};
    };
    if (Bottom == Top) {
        return premultiplied(Top);
    }
    // The ends are multiplied by their alpha before they are mixed, so the hue of a transparent
    // end does not show in between.
    return Mix(premultiplied(Bottom), premultiplied(Top),
               std::clamp((y - BottomY) / (TopY - BottomY), 0.0F, 1.0F));
}

// The matrix must have an inverse. The lengths of its columns give the pixels per unit on each
// axis whatever the rotation. The window is built from `_pixelsToLocal`, which must therefore be
// declared before it. For a tilted graphic it is the upright box around the clip, and so larger
// than the clip itself.
Brush::Brush(IPainter& painter, StampCache& stamps, const BrushSettings& settings)
    : _painter(painter),
      _stamps(stamps),
      _settings(settings),
      _pixelsToLocal(glm::inverse(settings.LocalToPixels)),
      _pixelsPerUnit(glm::length(Vec2(settings.LocalToPixels[0])),
                     glm::length(Vec2(settings.LocalToPixels[1]))),
      _snaps(!settings.IsScaling && IsUpright(settings.LocalToPixels)),
      _window(Affine::BoundsOf(_pixelsToLocal, settings.ClipPixels)) {}

void Brush::Restrict(const Rect& area) {
    // Snapped like the areas that are drawn, so that both end at the same pixel. The window can
    // only get smaller.
    _window = _window.Intersection(Snapped(area));
}

void Brush::Fill(const Rect& area) {
    // A tilted rectangle is drawn through the corner stamp with a radius of 0; an upright one is a
    // single cell without a bitmap.
    if (!IsUpright(_settings.LocalToPixels)) {
        DrawRounded(area, {}, Gradient::Plain(Paint()));
        return;
    }
    const Rect snapped = Snapped(area);
    PaintCell(nullptr, {snapped.X, snapped.Max().x}, {snapped.Y, snapped.Max().y}, Gradient::Plain(Paint()));
}

void Brush::DrawShape(const Shape& shape, const Rect& area) {
    const Rect box = Snapped(area);
    // `Shape::Round` ends up here as half the shorter side: 10 for a box of 40 by 20.
    const float radius = std::clamp(shape.Radius, 0.0F, std::min(box.Width, box.Height) / 2);
    const Color paint = Paint();

    // The shadow comes first, to lie beneath the rest. It takes only the alpha of the graphic's
    // colour, so it fades along but keeps its hue.
    const Shadow& shadow = shape.DropShadow;
    DrawRounded(Moved(box, shadow.Offset), {.Radius = radius, .Blur = std::max(shadow.Blur, 0.0F)},
                Gradient::Plain(shadow.Tint.WithAlpha(shadow.Tint.A * paint.A)));

    // Under a solid outline the fill stops short of the edge, or it would show there as a fringe.
    const float inset =
        shape.Outline.A >= 1 ? std::clamp(shape.OutlineWidth / 2, 0.0F, 0.5F / Larger(_pixelsPerUnit)) : 0;
    // The radius shrinks with the box, which keeps both curves around the same centre. The
    // gradient still spans the whole box.
    DrawRounded(Grown(box, Vec2(-inset)), {.Radius = std::max(radius - inset, 0.0F)},
                {shape.FillBottom.value_or(shape.Fill) * paint, shape.Fill * paint, box.Y, box.Max().y});

    if (shape.OutlineWidth > 0) {
        DrawRounded(box, {.Radius = radius, .Thickness = shape.OutlineWidth},
                    Gradient::Plain(shape.Outline * paint));
    }
}

void Brush::DrawSprite(const MaskedSprite& sprite, const Rect& area) {
    const Vec2 pixels = area.Size() * _pixelsPerUnit;
    // The margin of one pixel allows for what snapping and smooth edges add outside the area.
    if (area.IsEmpty() || !Grown(area, 1.0F / _pixelsPerUnit).Overlaps(_window)) {
        return;
    }
    const bool changing = _settings.IsScaling || _settings.IsResizing;
    const PictureFiles::Seen seen = changing ? PictureFiles::Seen::InPassing : PictureFiles::Seen::Resting;
    // Enlarged pixels would blur into a frame, so pictures made of them get none.
    if (Larger(pixels) > SmallSpritePixels || !PictureFiles::IsDrawing(sprite.Picture)) {
        const Rect box = Snapped(area);
        // While the size changes, it is rounded up to a few steps, so that successive frames can
        // ask for the same bitmap. At rest the bitmap matches the snapped box.
        const Vec2 size = changing ? RoundedUp(pixels, ScalingSizesPerDoubling) : box.Size() * _pixelsPerUnit;
        Stretch(_stamps.OfSprite(sprite, BitmapSize(size), false, seen), box, Paint());
        return;
    }
    const Vec2 native = sprite.Picture.NativeSize();
    // The larger ratio serves both axes, so the bitmap keeps the picture's proportions. A picture
    // of 100 by 50 shown at 40 by 40 pixels needs 0.8, times 1.5 is 1.2, which rounds up to 1.26:
    // a bitmap of 126 by 63.
    const Vec2 scale(Larger(pixels / native) * SmallSpriteOversampling);
    const Vec2 size =
        glm::min(native * RoundedUp(scale, SmallSpriteSizesPerDoubling), Vec2(2 * SmallSpritePixels));
    const Stamp& stamp = _stamps.OfSprite(sprite, BitmapSize(size), true, seen);
    // The stamp's size includes the frame, a texel on each side. The area grows by as much, so the
    // picture itself covers exactly the area asked for: with 128 texels across, 126 fall on it.
    Stretch(stamp, Grown(area, area.Size() / (stamp.Size - 2.0F)), Paint());
}

void Brush::DrawSlicedSprite(const MaskedSprite& sprite, const Rect& area, const Insets& border,
                             float unitsPerPixel) {
    const Vec2 native = sprite.Picture.NativeSize();
    if (area.IsEmpty() || native.x <= 0 || native.y <= 0 ||
        !Grown(area, 1.0F / _pixelsPerUnit).Overlaps(_window)) {
        return;
    }
    // The edges are drawn as large as in the native size, so the bitmap does not depend on the area.
    const Vec2 pixels = native * unitsPerPixel * RasterScale();
    const Stamp& stamp =
        _stamps.OfSprite(sprite, BitmapSize(pixels), false,
                         _settings.IsScaling ? PictureFiles::Seen::InPassing : PictureFiles::Seen::Resting);
    // Measured from the stamp, because its size was rounded and limited.
    const Vec2 sourcePerPixel = stamp.Size / native;

    const Rect box = Snapped(area);
    // Two edges of 30 in a room of 40 both shrink by 40 / 60, to 20 each. Edges that fit keep
    // their size.
    const auto shrink = [](float room, float edges) { return edges > room ? room / edges : 1.0F; };
    const Vec2 fit(shrink(box.Width, (border.Left + border.Right) * unitsPerPixel),
                   shrink(box.Height, (border.Bottom + border.Top) * unitsPerPixel));
    // Snapped so that the seams between the nine parts fall on whole pixels.
    const Vec2 low = Snapped(box.Min() + Vec2(border.Left, border.Bottom) * unitsPerPixel * fit);
    const Vec2 high = Snapped(box.Max() - Vec2(border.Right, border.Top) * unitsPerPixel * fit);

    // Bitmaps count their rows from the top.
    const float left = border.Left * sourcePerPixel.x;
    const float right = stamp.Size.x - border.Right * sourcePerPixel.x;
    const float bottom = stamp.Size.y - border.Bottom * sourcePerPixel.y;
    const float top = border.Top * sourcePerPixel.y;
    // The stretched parts keep half a texel clear of their neighbours, whose colour would else blur over
    // them.
    const auto middle = [](float from, float to) {
        // In rows the source runs downwards, so the sign follows the direction. A part thinner
        // than a texel collapses to its middle instead of turning over: 10 to 10.6 becomes 10.3 at
        // both ends.
        const float clear = std::copysign(std::min(0.5F, std::abs(to - from) / 2), to - from);
        return std::pair(from + clear, to - clear);
    };
    const auto [innerLeft, innerRight] = middle(left, right);
    const auto [innerBottom, innerTop] = middle(bottom, top);
    const std::array<Slice, 3> columns{{{box.X, low.x, 0, left},
                                        {low.x, high.x, innerLeft, innerRight},
                                        {high.x, box.Max().x, right, stamp.Size.x}}};
    const std::array<Slice, 3> rows{{{box.Y, low.y, stamp.Size.y, bottom},
                                     {low.y, high.y, innerBottom, innerTop},
                                     {high.y, box.Max().y, top, 0}}};
    PaintGrid(stamp, columns, rows, Gradient::Plain(Paint()));
}

void Brush::DrawText(const TextLayout& text) {
    // A tagged character swaps the ink's hue for its own, but still fades with the ink's alpha.
    const Color tagTint = _settings.Tint.WithAlpha(Paint().A);
    for (const SetCharacter& character : text.CharactersIn(_window)) {
        DrawCharacter(character, {}, character.Look->Ink ? *character.Look->Ink * tagTint : Paint());
    }
}

void Brush::DrawTextShadow(const TextLayout& text, const Shadow& shadow) {
    // The window moves against the offset, to find characters that lie outside it while their
    // shadows fall inside.
    for (const SetCharacter& character : text.CharactersIn(Moved(_window, -shadow.Offset))) {
        DrawCharacter(character, shadow.Offset, shadow.Tint.WithAlpha(shadow.Tint.A * Paint().A));
    }
}

Vec2 Brush::RasterScale() const {
    // Rounded up while scaling, so that bitmaps of a few sizes serve many frames and are shrunk
    // rather than enlarged.
    return _settings.IsScaling ? RoundedUp(_pixelsPerUnit, ScalingSizesPerDoubling) : _pixelsPerUnit;
}

Vec2 Brush::Snapped(Vec2 point) const {
    if (!_snaps) {
        return point;
    }
    // Rounds in pixels and converts back. With the bias, 10.495 and 10.5 both go to 11 instead of
    // parting.
    return Affine::Apply(_pixelsToLocal,
                         glm::round(Affine::Apply(_settings.LocalToPixels, point) + SnapBias));
}

Rect Brush::Snapped(const Rect& area) const {
    if (!_snaps || area.IsEmpty()) {
        return area;
    }
    // A hairline keeps one pixel.
    const Vec2 low = Snapped(area.Min());
    // From 3.1 to 3.3 pixels both ends round to 3, and the upper one is then moved to 4.
    return Rect::Between(low, glm::max(Snapped(area.Max()), low + 1.0F / _pixelsPerUnit));
}

void Brush::DrawRounded(const Rect& area, RoundedCorner corner, const Gradient& colors) {
    if (area.IsEmpty() || (colors.Top.A <= 0 && colors.Bottom.A <= 0)) {
        return;
    }
    const float reach = std::max({corner.Radius, corner.Thickness, corner.Blur});
    // Texels per unit, limited so that the longest of the three lengths takes at most 256. A
    // radius of 100 units at 4 pixels per unit gets a scale of 2.56 instead of 4.
    const float scale = std::min(Larger(RasterScale()), reach > 0 ? MaxCornerPixels / reach : INFINITY);
    corner = {corner.Radius * scale, corner.Thickness * scale, corner.Blur * scale};

    const auto outside = static_cast<float>(corner.Outside());
    // One corner serves all four: the last slice reads it backwards, and the middle one stretches
    // the line at the seam. With a scale of 1, 1 texel outside and 10 inside, an area from 0 to
    // 100 gives -1 to 10 showing 0 to 11, 10 to 90 showing 11, and 90 to 101 showing 11 to 0. In a
    // short area each side stops at the middle, so the slices never overlap.
    const auto slicesOf = [&](float low, float high) {
        const float middle = (low + high) / 2;
        const float inside = std::min(static_cast<float>(corner.Inside()), (middle - low) * scale);
        const float innerLow = std::min(low + inside / scale, middle);
        const float innerHigh = std::max(high - inside / scale, middle);
        const float seam = outside + inside;
        return std::array<Slice, 3>{{{low - outside / scale, innerLow, 0, seam},
                                     {innerLow, innerHigh, seam, seam},
                                     {innerHigh, high + outside / scale, seam, 0}}};
    };
    PaintGrid(_stamps.OfCorner(corner), slicesOf(area.X, area.Max().x), slicesOf(area.Y, area.Max().y),
              colors);
}

void Brush::DrawCharacter(const SetCharacter& character, Vec2 offset, Color color) {
    // Only the baseline goes to a whole pixel: letters spaced by whole pixels look uneven.
    const Vec2 origin = Vec2(character.Origin.x, Snapped(character.Origin).y) + offset;
    const float size = character.Size;
    // A code of 0 has no glyph, but its advance can still be underlined.
    if (character.Code != 0) {
        const float pixelSize = std::clamp(size * Larger(RasterScale()), MinGlyphPixels, MaxGlyphPixels);
        const Stamp& stamp = _stamps.OfGlyph(character.Code, character.Look->Face, pixelSize);
        // The box is scaled by the character's size, not by `pixelSize`, so the limits above
        // change the sharpness and not the size of a letter.
        Stretch(stamp, Rect::Between(origin + stamp.Box.Min() * size, origin + stamp.Box.Max() * size),
                color);
    }
    if (character.Look->Underlined) {
        // At size 20 the line starts 3 below the baseline and is 1.2 thick. Only its height is
        // taken from the snapped box: across, it keeps the exact advance, so that the lines of
        // neighbouring characters meet.
        const Rect line = Snapped(Rect{origin.x, origin.y - UnderlineDepthInEms * size, character.Advance,
                                       UnderlineThicknessInEms * size});
        PaintCell(nullptr, {origin.x, origin.x + character.Advance}, {line.Y, line.Max().y},
                  Gradient::Plain(color));
    }
}

void Brush::Stretch(const Stamp& stamp, const Rect& area, Color color) {
    if (stamp.Paintable) {
        PaintCell(stamp.Paintable.get(), {area.X, area.Max().x, 0, stamp.Size.x},
                  {area.Y, area.Max().y, stamp.Size.y, 0}, Gradient::Plain(color));
    }
}

void Brush::PaintGrid(const Stamp& stamp, std::span<const Slice> columns, std::span<const Slice> rows,
                      const Gradient& colors) {
    // This must not reach `PaintCell`, which takes a null bitmap for a plain coloured cell.
    if (!stamp.Paintable) {
        return;
    }
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            PaintCell(stamp.Paintable.get(), column, row, colors);
        }
    }
}

void Brush::PaintCell(const IPaintable* bitmap, Slice across, Slice up, const Gradient& colors) {
    across = across.Within(_window.X, _window.Max().x);
    up = up.Within(_window.Y, _window.Max().y);
    // Also drops slices that had no length to begin with, such as the edge of a sprite without a
    // border.
    if (across.From == across.To || up.From == up.To) {
        return;
    }
    const auto pixel = [this](float x, float y) { return Affine::Apply(_settings.LocalToPixels, {x, y}); };
    // Corners run from the lower left through the lower right, as seen in local space. The colours
    // are taken at the trimmed ends, so cutting a cell does not shift its gradient.
    _painter.Paint({.Corners = {pixel(across.From, up.From), pixel(across.To, up.From),
                                pixel(across.To, up.To), pixel(across.From, up.To)},
                    .SourceFrom = {across.SourceFrom, up.SourceFrom},
                    .SourceTo = {across.SourceTo, up.SourceTo},
                    .ColorFrom = colors.PremultipliedAt(up.From),
                    .ColorTo = colors.PremultipliedAt(up.To)},
                   bitmap);
}

}  // namespace zezavedi
