/*
 * Collects a frame's quads as strokes and paints them only in Finish, and only within the areas
 * that the change tracking reports. A frame runs from Clear through SetClip and Paint to Finish.
 * Clear and Paint note a fingerprint of what goes where, and Repaint rebuilds each changed area
 * from the background up. The surface therefore has to keep its pixels from one frame to the next.
 */
#include "engine/graphics/rendering/SoftwarePainter.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

#include "engine/graphics/rendering/QuadPainting.h"

namespace zezavedi {
namespace {

struct StoredBitmap final : IPaintable {
    StoredBitmap(Bitmap bitmap, std::uint64_t number) : Pixels(std::move(bitmap)), Number(number) {}

    Bitmap Pixels;
    /// Unlike its address, it is never given to another.
    std::uint64_t Number;
};

/// A change as large as a new screen takes milliseconds to paint, so its areas are painted on several
/// threads at once. Smaller ones, as most frames make, are painted on the caller's thread alone.
constexpr int ThreadPixels = 64 * 1024;
constexpr int MostThreads = 8;

template <class Value>
std::span<const std::byte> BytesOf(const Value& value) {
    // The value's type should have no padding, whose bytes could differ between equal values.
    return std::as_bytes(std::span(&value, 1));
}

/// Empty when a corner is not a number.
Rect BoundsWithin(const Quad& quad, const Rect& clip) {
    // Starts inside out, so that the first corner sets both ends. A quad wholly outside the clip
    // collapses to no width or height: from -20 to -5 against a clip from 0 to 100 gives 0 to 0.
    Vec2 low = clip.Max();
    Vec2 high = clip.Min();
    for (const Vec2 corner : quad.Corners) {
        if (glm::any(glm::isnan(corner))) {
            return {};
        }
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    low = glm::max(low, clip.Min());
    return Rect::Between(low, glm::max(low, glm::min(high, clip.Max())));
}

}  // namespace

std::unique_ptr<IPaintable> SoftwarePainter::Prepare(Bitmap bitmap) {
    return std::make_unique<StoredBitmap>(std::move(bitmap), ++_bitmapCount);
}

void SoftwarePainter::Clear(glm::ivec2 size, Color color) {
    // At an unchanged size the old pixels stay, since Finish leaves the unchanged areas as they
    // are.
    if (size != glm::ivec2(_surface.Width, _surface.Height)) {
        _surface = Bitmap::Blank(size.x, size.y);
    }
    _background = Texel::From(color.WithAlpha(1));
    _clip = Whole();
    _strokes.clear();
    _changes.BeginFrame(size);
    _changes.Note(Whole(), Fingerprint(BytesOf(_background)));
}

void SoftwarePainter::SetClip(const Rect& clip) {
    _clip = clip.Intersection(Whole());
}

void SoftwarePainter::Paint(const Quad& quad, const IPaintable* bitmap) {
    const Rect bounds = BoundsWithin(quad, _clip);
    if (bounds.IsEmpty()) {
        return;
    }
    const auto* stored = static_cast<const StoredBitmap*>(bitmap);
    // Keeps a pointer to the pixels, so the bitmap has to outlive Finish.
    _strokes.push_back({quad, stored ? &stored->Pixels : nullptr, _clip, bounds});
    // The number stands in for the pixels, so a new bitmap at a freed one's address still counts
    // as a change.
    _changes.Note(bounds,
                  Fingerprint(BytesOf(quad), Fingerprint(BytesOf(_clip), stored ? stored->Number : 0)));
}

void SoftwarePainter::Finish() {
    _changedAreas = _changes.ChangedAreas();
    const float pixels =
        std::accumulate(_changedAreas.begin(), _changedAreas.end(), 0.0F,
                        [](float sum, const Rect& area) { return sum + area.Width * area.Height; });
    // The areas do not overlap.
    std::atomic<std::size_t> next = 0;
    // The shared counter hands each area to one thread, whichever is free next.
    const auto repaint = [this, &next] {
        for (std::size_t at = next++; at < _changedAreas.size(); at = next++) {
            Repaint(_changedAreas[at]);
        }
    };
    // The caller's thread counts as one: 196608 pixels make three threads, so two helpers. They
    // are declared after the counter and the lambda, and so are joined before either goes away.
    std::vector<std::jthread> helpers(std::clamp(static_cast<int>(pixels) / ThreadPixels, 1, MostThreads) -
                                      1);
    for (std::jthread& helper : helpers) {
        helper = std::jthread(repaint);
    }
    repaint();
}

void SoftwarePainter::Repaint(const Rect& area) {
    const glm::ivec2 low = area.Min();
    const glm::ivec2 high = area.Max();
    for (int y = low.y; y < high.y; ++y) {
        std::fill_n(&_surface.At(low.x, y), high.x - low.x, _background);
    }
    // In the order of painting, since later strokes blend over earlier ones.
    for (const Stroke& stroke : _strokes) {
        if (stroke.Bounds.Overlaps(area)) {
            PaintQuad(_surface, stroke.Shape, stroke.Pixels, stroke.Clip, area);
        }
    }
}

Rect SoftwarePainter::Whole() const {
    return Rect::Between({0, 0}, Vec2(_surface.Width, _surface.Height));
}

}  // namespace zezavedi
