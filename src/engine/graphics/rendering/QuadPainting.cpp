/*
 * Turns a quad into rows of pixels and blends each row onto the surface four pixels at a time.
 * PaintQuad inverts the quad's sides to learn how far along them a pixel lies, RowOf finds the
 * columns that a row covers, and PaintRow picks the cheapest source of colour for Blend: one
 * colour, a straight copy of texels, or smooth sampling. Positions are reckoned from the first
 * column inside the clip, not inside the part, so that cutting a frame into other parts changes no
 * pixel. Nothing outside the part is read or written on the surface.
 */
#include "engine/graphics/rendering/QuadPainting.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/graphics/rendering/FourTexels.h"

namespace zezavedi {
namespace {

using namespace FourAtOnce;
using FourFloats = float __attribute__((vector_size(16)));
using FourInts = std::int32_t __attribute__((vector_size(16)));

constexpr int Lanes = 4;

FourTexels Repeated(Texel texel) {
    return FourTexels{} + std::bit_cast<std::uint32_t>(texel);
}

// Needs a count of 1 to 4 and reads no texel past it, since those may lie beyond the row. Fewer
// than four repeat the last one, and the fourth lane stays 0, as Blend does not store it.
FourTexels Load(const Texel* texels, int count) {
    FourTexels loaded{};
    if (count == Lanes) {
        std::memcpy(&loaded, texels, sizeof loaded);
        return loaded;
    }
    const auto at = [&](int lane) { return std::bit_cast<std::uint32_t>(texels[std::min(lane, count - 1)]); };
    return FourTexels{at(0), at(1), at(2)};
}

/// Two neighbouring pixels along one axis, and the weight of the second.
struct Taps {
    FourTexels First;
    FourTexels Second;
    FourTexels Weight;
};

// Pixel centres lie at halves, so for a length of 4, position 2.75 becomes 2.25: pixels 2 and 3,
// with a quarter of the full weight on the second. Positions beyond the outer centres are held
// there, so 0.2 gives pixel 0 and 4.0 gives pixel 3.
Taps TapsAt(FourFloats positions, int length) {
    const FourFloats last = FourFloats{} + static_cast<float>(length - 1);
    FourFloats inside = positions - 0.5F;
    inside = inside > FourFloats{} ? inside : FourFloats{};
    inside = inside < last ? inside : last;
    const auto fixed =
        std::bit_cast<FourTexels>(__builtin_convertvector(inside * float{FullWeight} + 0.5F, FourInts));
    // The second index is rounded up rather than being the first plus one, so at weight 0 both are
    // the same pixel and the last one has no neighbour read beyond it.
    return {fixed / FullWeight, (fixed + (FullWeight - 1)) / FullWeight, fixed % FullWeight};
}

// The indices are not checked here: TapsAt keeps them inside, provided the bitmap has at least one
// pixel each way.
[[gnu::always_inline]] inline FourTexels Sample(const Bitmap& bitmap, FourFloats across, FourFloats down) {
    const Taps x = TapsAt(across, bitmap.Width);
    const Taps y = TapsAt(down, bitmap.Height);
    const auto gather = [texels = bitmap.Texels.data()](FourTexels indices) {
        const auto at = [&](int lane) { return std::bit_cast<std::uint32_t>(texels[indices[lane]]); };
        return FourTexels{at(0), at(1), at(2), at(3)};
    };
    const auto along = [&](FourTexels rows) {
        const FourTexels starts = rows * static_cast<unsigned>(bitmap.Width);
        return Between(gather(starts + x.First), gather(starts + x.Second), x.Weight);
    };
    return Between(along(y.First), along(y.Second), y.Weight);
}

/// The pixels from `Begin` up to `End` of a row or a column.
struct PixelRange {
    int Begin;
    int End;

    // May come out with its end before its beginning, which callers have to take as empty.
    PixelRange Within(float low, float high) const {
        return {std::max(Begin, static_cast<int>(low)), std::min(End, static_cast<int>(high))};
    }
};

// A pixel belongs to the range when its centre is at or after the low edge and before the high
// one. From 1.5 to 3.5 that is pixels 1 and 2, while pixel 3, centred on 3.5, falls to a neighbour
// starting there.
PixelRange CentresBetween(float low, float high, float clipLow, float clipHigh) {
    const auto firstFrom = [&](float edge) {
        // Held within the clip before the conversion, since RowOf passes infinities for a row that
        // no side crosses. Those end up as an empty range.
        return static_cast<int>(std::ceil(std::min(std::max(clipLow, edge), clipHigh) - 0.5F));
    };
    return {firstFrom(low), firstFrom(high)};
}

/// Every side is followed downwards, so quads that share one agree on it and leave no seam.
PixelRange RowOf(const Quad& quad, float y, const Rect& clip) {
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    for (std::size_t side = 0; side < quad.Corners.size(); ++side) {
        Vec2 upper = quad.Corners[side];
        Vec2 lower = quad.Corners[(side + 1) % quad.Corners.size()];
        if (upper.y > lower.y) {
            std::swap(upper, lower);
        }
        // The lower end is left out, so a corner shared by two sides is not crossed twice in
        // following the outline down, and a level side never matches, which keeps the division
        // below from being by zero.
        if (y >= upper.y && y < lower.y) {
            const float x = upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return CentresBetween(left, right, clip.X, clip.Max().x);
}

/// The bitmap's pixels that a row shows, if it shows them one for one, as it does those of a background.
const Texel* ExactRow(const Bitmap& bitmap, Vec2 source, Vec2 sourceStep, int length) {
    constexpr float TolerancePixels = 0.02F;
    const auto near = [](Vec2 a, Vec2 b) {
        return std::abs(a.x - b.x) < TolerancePixels && std::abs(a.y - b.y) < TolerancePixels;
    };
    // The step is judged by its drift over the whole row. With 100 pixels, a step of 1.0001 strays
    // by about 0.01 and passes, while 1.001 strays by about 0.1 and is sampled instead.
    const Vec2 last(length - 1, 0);
    if (!near(sourceStep * last.x, last)) {
        return nullptr;
    }
    const Vec2 first = glm::floor(source);
    const Rect whole = Rect::Between({0, 0}, Vec2(bitmap.Width, bitmap.Height));
    return near(source, first + 0.5F) && whole.Contains(first) && whole.Contains(first + last)
               ? &bitmap.At(static_cast<int>(first.x), static_cast<int>(first.y))
               : nullptr;
}

/// One row of a quad on the surface. Pixels are counted from its first.
struct Row {
    Texel* Pixels;
    int Length;
    PixelRange ToPaint;
    /// How far along the quad's two sides the first pixel is, and how much each further one adds.
    Vec2 Share;
    Vec2 Step;
};

/// `colorsAt(first, count)` gives up to four pixels.
template <class Colors>
void Blend(const Row& row, Colors colorsAt) {
    auto [first, end] = row.ToPaint;
    Texel* pixel = row.Pixels + first;
    // For pixels 3 up to 9, this loop blends 3 to 6 and the rest below blends 7 and 8.
    for (; first + Lanes <= end; first += Lanes, pixel += Lanes) {
        const FourTexels blended = Over(colorsAt(first, Lanes), Load(pixel, Lanes));
        std::memcpy(static_cast<void*>(pixel), &blended, sizeof blended);
    }
    // Stored one by one, because the pixels after the last may belong to an area that another
    // thread is painting.
    if (const int count = end - first; count > 0) {
        const FourTexels blended = Over(colorsAt(first, count), Load(pixel, count));
        for (int lane = 0; lane < count; ++lane) {
            pixel[lane] = std::bit_cast<Texel>(std::uint32_t{blended[lane]});
        }
    }
}

Texel TintAt(const Quad& quad, float share) {
    return Texel::From(Mix(quad.ColorFrom, quad.ColorTo, share));
}

/// `tints` is missing where the colour changes along the row.
void PaintRow(const Row& row, const Quad& quad, const Bitmap* bitmap, const FourTexels* tints) {
    const Vec2 sourceSize = quad.SourceTo - quad.SourceFrom;
    const Vec2 source = quad.SourceFrom + row.Share * sourceSize;
    const Vec2 sourceStep = row.Step * sourceSize;
    const auto texelsAt = [&](int first) {
        // Each position is worked out from the row's start instead of being added up, so rounding
        // errors do not gather along the row.
        const FourFloats along = static_cast<float>(first) + FourFloats{0, 1, 2, 3};
        // Without a bitmap every bit is set, which is opaque white, so the tint alone gives the
        // colour.
        return bitmap ? Sample(*bitmap, source.x + sourceStep.x * along, source.y + sourceStep.y * along)
                      : ~FourTexels{};
    };

    if (!tints) {
        Blend(row, [&](int first, int /*count*/) {
            FourTexels changing{};
            for (int lane = 0; lane < Lanes; ++lane) {
                // The colour runs along the side from corner 0 to corner 3, which is the second
                // part of the share.
                const float share = row.Share.y + row.Step.y * static_cast<float>(first + lane);
                changing[lane] = std::bit_cast<std::uint32_t>(TintAt(quad, share));
            }
            return Tinted(texelsAt(first), changing);
        });
    } else if (!bitmap || sourceStep == Vec2(0)) {
        // The source stands still along the row, so one lane speaks for all, and a wholly
        // transparent colour spares the row its blending.
        if (const FourTexels colors = Tinted(texelsAt(0), *tints); colors[0] != 0) {
            Blend(row, [colors](int /*first*/, int /*count*/) { return colors; });
        }
    } else if (const Texel* exact = ExactRow(*bitmap, source, sourceStep, row.Length)) {
        Blend(row, [exact, tint = *tints](int first, int count) {
            return Tinted(Load(exact + first, count), tint);
        });
    } else {
        Blend(row, [&, tint = *tints](int first, int /*count*/) { return Tinted(texelsAt(first), tint); });
    }
}

}  // namespace

void PaintQuad(Bitmap& surface, const Quad& quad, const Bitmap* bitmap, const Rect& clip, const Rect& part) {
    const auto& corners = quad.Corners;
    const glm::mat2 sides(corners[1] - corners[0], corners[3] - corners[0]);
    // Refuses a quad without area as well as one with infinite or undefined corners, none of which
    // has a usable inverse.
    if (!std::isnormal(glm::determinant(sides))) {
        return;
    }
    const glm::mat2 toShare = glm::inverse(sides);
    const Vec2 step = toShare[0];
    const bool isOneColor = quad.ColorFrom == quad.ColorTo;
    // With vertical edges and level rows, the columns found for the first row hold for all of
    // them.
    const bool isUpright = corners[0].x == corners[3].x && corners[1].x == corners[2].x && step.y == 0;
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const PixelRange rows = CentresBetween(top, bottom, clip.Y, clip.Max().y).Within(part.Y, part.Max().y);

    FourTexels tints = Repeated(TintAt(quad, 0));
    PixelRange columns{};
    for (int y = rows.Begin; y < rows.End; ++y) {
        if (!isUpright || y == rows.Begin) {
            columns = RowOf(quad, static_cast<float>(y) + 0.5F, clip);
        }
        const PixelRange inPart = columns.Within(part.X, part.Max().x);
        if (inPart.Begin >= inPart.End) {
            continue;
        }
        // For corners 0, 1 and 3 at (10, 20), (30, 20) and (10, 30), pixel (10, 20) has the share
        // (0.025, 0.05) and the step is (0.05, 0). A 20 by 10 source then starts at (0.5, 0.5) and
        // moves by one texel, which ExactRow accepts.
        const Row row{.Pixels = &surface.At(columns.Begin, y),
                      .Length = columns.End - columns.Begin,
                      .ToPaint = {inPart.Begin - columns.Begin, inPart.End - columns.Begin},
                      .Share = toShare * (Vec2(columns.Begin, y) + 0.5F - corners[0]),
                      .Step = step};
        if (!isOneColor) {
            tints = Repeated(TintAt(quad, row.Share.y));
        }
        PaintRow(row, quad, bitmap, isOneColor || step.y == 0 ? &tints : nullptr);
    }
}

}  // namespace zezavedi
