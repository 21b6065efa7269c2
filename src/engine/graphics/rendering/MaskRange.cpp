/*
 * Measures the brightness range of masks and remembers it for the launch, by path and texture.
 * `MaskRanges::Of` rasterises a mask on its first request and answers later ones from the map,
 * while `Note` widens the stored entry with ranges measured elsewhere.
 */
#include "engine/graphics/rendering/MaskRange.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/PerLaunch.h"
#include "engine/graphics/rendering/PictureFiles.h"

namespace zezavedi {
namespace {

/// Holding the texture keeps its address from being given to another.
using MaskKey = std::pair<std::string, std::shared_ptr<const Texture>>;

// An entry without a value records a mask that gave no pixels, so it is not rasterised again.
struct KnownRanges {
    std::map<MaskKey, std::optional<MaskRange>> Ranges;
};

MaskKey KeyOf(const Sprite& mask) {
    return {mask.Path(), mask.SourceTexture()};
}

}  // namespace

MaskRange MaskRange::Of(const Bitmap& mask) {
    // Starts inverted, from 1 down to 0, so the first pixel sets both ends and widening by an
    // empty mask's range changes nothing.
    MaskRange range;
    for (const Texel gate : mask.Texels) {
        const float brightness = Bitmap::BrightnessOf(gate);
        range.Darkest = std::min(range.Darkest, brightness);
        range.Brightest = std::max(range.Brightest, brightness);
    }
    return range;
}

void MaskRange::Widen(const MaskRange& other) {
    Darkest = std::min(Darkest, other.Darkest);
    Brightest = std::max(Brightest, other.Brightest);
}

bool MaskRange::CutsAlike(float a, float b) const {
    constexpr unsigned Whole = 255;
    const auto hidesAll = [this](float cutoff) { return Bitmap::ShownUnder(Brightest, cutoff) == 0; };
    const auto showsAll = [this](float cutoff) { return Bitmap::ShownUnder(Darkest, cutoff) == Whole; };
    // Different cut-offs are alike only at the extremes: both hide even the brightest pixel, or
    // both show even the darkest in full.
    return a == b || (hidesAll(a) && hidesAll(b)) || (showsAll(a) && showsAll(b));
}

std::optional<MaskRange> MaskRanges::Of(const Sprite& mask) {
    auto& known = PerLaunch<KnownRanges>().Ranges;
    auto found = known.find(KeyOf(mask));
    if (found == known.end()) {
        const glm::ivec2 size = glm::round(PictureFiles::SizeOf(mask));
        const Bitmap pixels = size.x > 0 && size.y > 0 ? PictureFiles::Rasterize(mask, size) : Bitmap();
        found =
            known.emplace(KeyOf(mask), pixels.IsEmpty() ? std::nullopt : std::optional(MaskRange::Of(pixels)))
                .first;
    }
    return found->second;
}

void MaskRanges::Note(const Sprite& mask, const MaskRange& range) {
    // Going through `Of` first puts the range at the mask's own size into the entry before it is
    // widened.
    if (const std::optional<MaskRange> seen = Of(mask)) {
        MaskRange widened = *seen;
        widened.Widen(range);
        PerLaunch<KnownRanges>().Ranges[KeyOf(mask)] = widened;
    }
}

}  // namespace zezavedi
