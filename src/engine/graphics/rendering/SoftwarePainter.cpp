#include "engine/graphics/rendering/SoftwarePainter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace zezavedi {

namespace {

struct StoredBitmap final : IPaintable {
    explicit StoredBitmap(Bitmap bitmap) : Pixels(std::move(bitmap)) {}

    Bitmap Pixels;
};

/// Weights run from 0 to this, so that a shift divides by them.
constexpr unsigned FullWeight = 256;

/// Weighs two channels with each multiplication.
inline Texel Between(Texel from, Texel to, unsigned weight) {
    constexpr std::uint32_t EveryOtherByte = 0x00FF00FF;
    constexpr std::uint32_t Halves = 0x00800080;
    const auto mix = [weight](std::uint32_t a, std::uint32_t b) {
        return (((a & EveryOtherByte) * (FullWeight - weight) + (b & EveryOtherByte) * weight + Halves) >>
                8U) &
               EveryOtherByte;
    };
    const auto a = std::bit_cast<std::uint32_t>(from);
    const auto b = std::bit_cast<std::uint32_t>(to);
    return std::bit_cast<Texel>(mix(a, b) | (mix(a >> 8U, b >> 8U) << 8U));
}

/// Two neighbouring pixels along one axis, and the weight of the second.
struct Taps {
    int First;
    int Second;
    unsigned Weight;
};

inline Taps TapsAt(float position, int length) {
    const float inside = std::min(std::max(0.0F, position - 0.5F), static_cast<float>(length - 1));
    const auto fixed = static_cast<unsigned>(inside * FullWeight + 0.5F);
    const auto first = static_cast<int>(fixed / FullWeight);
    return {first, std::min(first + 1, length - 1), fixed % FullWeight};
}

Texel Sample(const Bitmap& bitmap, Vec2 point) {
    const Taps x = TapsAt(point.x, bitmap.Width);
    const Taps y = TapsAt(point.y, bitmap.Height);
    if (x.Weight == 0 && y.Weight == 0) {
        return bitmap.At(x.First, y.First);
    }
    return Between(Between(bitmap.At(x.First, y.First), bitmap.At(x.Second, y.First), x.Weight),
                   Between(bitmap.At(x.First, y.Second), bitmap.At(x.Second, y.Second), x.Weight), y.Weight);
}

inline Texel Tinted(Texel texel, Texel tint) {
    const auto scale = [](unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * (b + 1)) >> 8U); };
    return {scale(texel.R, tint.R), scale(texel.G, tint.G), scale(texel.B, tint.B), scale(texel.A, tint.A)};
}

inline void BlendOnto(Texel& below, Texel above) {
    if (above.A == 255) {
        below = above;
    } else if (above.A != 0) {
        const unsigned left = 255U - above.A;
        const auto over = [left](unsigned top, unsigned bottom) {
            return static_cast<std::uint8_t>(std::min(255U, top + (bottom * left + 127) / 255));
        };
        below = {over(above.R, below.R), over(above.G, below.G), over(above.B, below.B), 255};
    }
}

/// The pixels from `Begin` up to `End` of a row or a column.
struct PixelRange {
    int Begin;
    int End;
};

PixelRange CentresBetween(float low, float high, float clipLow, float clipHigh) {
    const auto firstFrom = [&](float edge) {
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
        if (y >= upper.y && y < lower.y) {
            const float x = upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return CentresBetween(left, right, clip.X, clip.Max().x);
}

/// The bitmap's pixels that a row shows, if it shows them one for one, as it does those of a background.
const Texel* ExactRow(const Bitmap& bitmap, Vec2 source, Vec2 sourceStep, std::size_t length) {
    constexpr float TolerancePixels = 0.02F;
    const Vec2 last(static_cast<float>(length - 1), 0);
    const Vec2 first = glm::floor(source);
    const bool exact = glm::distance(source, first + 0.5F) < TolerancePixels &&
                       glm::distance(sourceStep * last.x, last) < TolerancePixels;
    const Rect whole = Rect::Between({0, 0}, Vec2(bitmap.Width, bitmap.Height));
    return exact && whole.Contains(first) && whole.Contains(first + last)
               ? &bitmap.At(static_cast<int>(first.x), static_cast<int>(first.y))
               : nullptr;
}

/// `share` tells how far along the quad's two sides the first pixel is, and `step` how much each adds.
void PaintRow(std::span<Texel> row, const Quad& quad, const Bitmap* bitmap, Vec2 share, Vec2 step) {
    const Vec2 sourceSize = quad.SourceTo - quad.SourceFrom;
    const Vec2 source = quad.SourceFrom + share * sourceSize;
    const Vec2 sourceStep = step * sourceSize;
    const bool sameTexel = !bitmap || sourceStep == Vec2(0);
    const bool sameTint = quad.ColorFrom == quad.ColorTo || step.y == 0;

    Texel texel = bitmap ? Sample(*bitmap, source) : Texel::Coverage(255);
    Texel tint = Texel::From(Mix(quad.ColorFrom, quad.ColorTo, share.y));
    if (sameTexel && sameTint) {
        const Texel color = Tinted(texel, tint);
        for (Texel& pixel : row) {
            BlendOnto(pixel, color);
        }
        return;
    }
    if (const Texel* exact =
            bitmap && sameTint ? ExactRow(*bitmap, source, sourceStep, row.size()) : nullptr) {
        const bool untinted = tint == Texel::Coverage(255);
        for (Texel& pixel : row) {
            BlendOnto(pixel, untinted ? *exact : Tinted(*exact, tint));
            ++exact;
        }
        return;
    }
    float along = 0;
    for (Texel& pixel : row) {
        texel = sameTexel ? texel : Sample(*bitmap, source + sourceStep * along);
        tint = sameTint ? tint : Texel::From(Mix(quad.ColorFrom, quad.ColorTo, share.y + step.y * along));
        BlendOnto(pixel, Tinted(texel, tint));
        ++along;
    }
}

}  // namespace

std::unique_ptr<IPaintable> SoftwarePainter::Prepare(Bitmap bitmap) {
    return std::make_unique<StoredBitmap>(std::move(bitmap));
}

void SoftwarePainter::Clear(glm::ivec2 size, Color color) {
    _surface.Width = size.x;
    _surface.Height = size.y;
    _surface.Texels.assign(static_cast<std::size_t>(size.x) * size.y, Texel::From(color.WithAlpha(1)));
    _clip = Whole();
}

void SoftwarePainter::SetClip(const Rect& clip) {
    _clip = clip.Intersection(Whole());
}

void SoftwarePainter::Paint(const Quad& quad, const IPaintable* bitmap) {
    const auto& corners = quad.Corners;
    const glm::mat2 sides(corners[1] - corners[0], corners[3] - corners[0]);
    if (_clip.IsEmpty() || !std::isnormal(glm::determinant(sides))) {
        return;
    }
    const glm::mat2 toShare = glm::inverse(sides);
    const Bitmap* pixels = bitmap ? &static_cast<const StoredBitmap*>(bitmap)->Pixels : nullptr;
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const PixelRange rows = CentresBetween(top, bottom, _clip.Y, _clip.Max().y);
    for (int y = rows.Begin; y < rows.End; ++y) {
        const PixelRange row = RowOf(quad, static_cast<float>(y) + 0.5F, _clip);
        if (row.Begin < row.End) {
            const Vec2 share = toShare * (Vec2(row.Begin, y) + 0.5F - corners[0]);
            PaintRow(std::span(&_surface.At(row.Begin, y), row.End - row.Begin), quad, pixels, share,
                     toShare[0]);
        }
    }
}

Rect SoftwarePainter::Whole() const {
    return Rect::Between({0, 0}, Vec2(_surface.Width, _surface.Height));
}

}  // namespace zezavedi
