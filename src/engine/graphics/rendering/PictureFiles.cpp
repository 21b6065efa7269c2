#include "engine/graphics/rendering/PictureFiles.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/backend/PictureCodecs.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/rendering/PictureCache.h"
#include "engine/graphics/rendering/SvgDocument.h"
#include "engine/platform/Resources.h"

namespace zezavedi::PictureFiles {
namespace {

/// A screen's first frame waits for all its pictures, and a drawing takes about as long to rasterise as it
/// has pixels, whatever its shape: a large one is rasterised in bands at once, each on a thread of its own.
/// Each band parses the whole drawing again, so it is given enough pixels to be worth a thread.
constexpr int BandPixels = 16 * 1024;
constexpr int FewestBandRows = 16;
constexpr int MostBands = 8;

/// A PNG stays compressed, since it is seldom needed again once it has been drawn.
struct PictureFile {
    Vec2 Size{};
    std::optional<SvgDocument> Svg;
    std::uint64_t SvgFingerprint = 0;
    std::string Png;
};

struct Library {
    std::unordered_map<std::string, PictureFile> ByPath;
};

PictureFile Load(const std::string& path) {
    const std::string stem = "pictures/" + path;
    if (auto text = Resources::LoadText(stem + ".svg")) {
        const std::uint64_t fingerprint = PictureCache::FingerprintOf(*text);
        if (auto svg = SvgDocument::Parse(std::move(*text))) {
            const Vec2 size = svg->Size();
            return {.Size = size, .Svg = std::move(svg), .SvgFingerprint = fingerprint};
        }
        Log::Error("The picture {}.svg is malformed.", stem);
    } else if (auto bytes = Resources::LoadBytes(stem + ".png")) {
        if (const auto texture = PictureCodecs::DecodePng(*bytes)) {
            return {.Size = Vec2(texture->Width(), texture->Height()), .Png = std::move(*bytes)};
        }
        Log::Error("The picture {}.png is malformed.", stem);
    } else {
        Log::Error("The picture {} is missing.", stem);
    }
    return {};
}

/// Each band is turned into texels on its own thread too, which leaves the caller only to join them.
Bitmap RasterizeInBands(const SvgDocument& svg, glm::ivec2 size, int bands) {
    std::vector<std::optional<Bitmap>> drawn(bands);
    const auto draw = [&](int band) {
        const int top = size.y * band / bands;
        if (const auto texture =
                PictureCodecs::DecodeSvg(svg.BandOf(size, top, size.y * (band + 1) / bands - top))) {
            drawn[band] = Bitmap::From(*texture);
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int band = 1; band < bands; ++band) {
            helpers.emplace_back(draw, band);
        }
        draw(0);
    }
    if (!std::ranges::all_of(drawn, [](const auto& band) { return band.has_value(); })) {
        return {};
    }
    Bitmap bitmap{.Width = size.x, .Height = 0};
    bitmap.Texels.reserve(std::size_t(size.x) * std::size_t(size.y));
    for (const auto& rows : drawn) {
        bitmap.Texels.insert(bitmap.Texels.end(), rows->Texels.begin(), rows->Texels.end());
        bitmap.Height += rows->Height;
    }
    return bitmap;
}

int BandsOf(glm::ivec2 size) {
    return std::clamp(std::min(size.x * size.y / BandPixels, size.y / FewestBandRows), 1, MostBands);
}

/// A drawing that is large enough to be rasterised in bands, such as a backdrop or a logo, is one that the
/// next launch finds in the cache, once it has been shown at a size that lasts.
Bitmap RasterizeDrawing(const std::string& path, const PictureFile& file, glm::ivec2 size, Seen seen) {
    const int bands = BandsOf(size);
    if (bands == 1 || seen == Seen::InPassing) {
        return RasterizeInBands(*file.Svg, size, bands);
    }
    if (auto cached = PictureCache::Find(path, file.SvgFingerprint, size)) {
        return std::move(*cached);
    }
    Bitmap bitmap = RasterizeInBands(*file.Svg, size, bands);
    if (seen == Seen::Resting) {
        PictureCache::Hold(path, file.SvgFingerprint, bitmap);
    } else {
        PictureCache::Keep(path, file.SvgFingerprint, bitmap);
    }
    return bitmap;
}

const PictureFile& FileOf(const Sprite& sprite) {
    auto& files = PerLaunch<Library>().ByPath;
    auto known = files.find(sprite.Path());
    if (known == files.end()) {
        known = files.emplace(sprite.Path(), sprite ? Load(sprite.Path()) : PictureFile()).first;
    }
    return known->second;
}

}  // namespace

Vec2 SizeOf(const Sprite& sprite) {
    const auto& texture = sprite.SourceTexture();
    return texture ? Vec2(texture->Width(), texture->Height()) : FileOf(sprite).Size;
}

bool IsDrawing(const Sprite& sprite) {
    return !sprite.SourceTexture() && FileOf(sprite).Svg.has_value();
}

Bitmap Rasterize(const Sprite& sprite, glm::ivec2 size, Seen seen) {
    return Rasterizing(sprite, size, seen)();
}

std::function<Bitmap()> Rasterizing(const Sprite& sprite, glm::ivec2 size, Seen seen) {
    if (sprite.SourceTexture()) {
        return [texture = sprite.SourceTexture(), size] {
            return Bitmap::From(*texture).ShrunkTo(size.x, size.y);
        };
    }
    // The library's entries stay where they are while others are added.
    const PictureFile& file = FileOf(sprite);
    if (file.Svg) {
        return [path = sprite.Path(), &file, size, seen] { return RasterizeDrawing(path, file, size, seen); };
    }
    return [&png = file.Png, size] {
        const auto decoded = PictureCodecs::DecodePng(png);
        return decoded ? Bitmap::From(*decoded).ShrunkTo(size.x, size.y) : Bitmap();
    };
}

}  // namespace zezavedi::PictureFiles
