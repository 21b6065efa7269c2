#include "engine/backend/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>

#include "engine/backend/Sdl.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Files.h"
#include "engine/text/Utf8.h"

namespace zezavedi::Fonts {
namespace {

constexpr std::array FontFolders{"/usr/share/fonts/truetype/noto", "/usr/share/fonts/noto",
                                 "/usr/share/fonts/google-noto"};

/// The text font's cuts, by `Typeface::Number`, and then the symbol fonts.
constexpr std::array FontFiles{"NotoSans-Regular.ttf",         "NotoSans-Bold.ttf",
                               "NotoSans-Italic.ttf",          "NotoSans-BoldItalic.ttf",
                               "NotoSansSymbols2-Regular.ttf", "NotoSansSymbols-Regular.ttf",
                               "NotoSansMath-Regular.ttf"};
constexpr std::size_t FirstSymbolFont = 4;
/// The largest of them is under 1 MiB; a font of all the scripts is some 20.
constexpr std::size_t LargestFontBytes = 64 << 20;

/// The fonts' own grid, so that measures come out exact.
constexpr float MeasuringPixels = 1000;
/// Sizes are given in whole points: at this resolution a point is an eighth of a pixel.
constexpr unsigned DotsPerInch = 9;
constexpr float PointsPerPixel = 72.0F / DotsPerInch;
/// Small text is rasterised at twice the width, so that it stays sharp between the pixels of its line.
constexpr float SmallTextPixels = 64;

std::optional<std::filesystem::path> Locate(const char* file) {
    for (const std::filesystem::path folder : FontFolders) {
        if (std::error_code ignored; std::filesystem::exists(folder / file, ignored)) {
            return folder / file;
        }
    }
    return std::nullopt;
}

[[noreturn]] void ThrowMissing(const char* file) {
    throw std::runtime_error(fmt::format("the font {} is missing; install fonts-noto-core", file));
}

class Font {
    struct CloseFont {
        void operator()(TTF_Font* font) const { Typesetter().CloseFont(font); }
    };

public:
    /// Read whole, so that the rasteriser finds each glyph in memory, where it would seek and read the file.
    explicit Font(const char* file) {
        if (const auto path = Locate(file)) {
            _bytes = Files::Read(*path, LargestFontBytes).value_or("");
        }
        if (!_bytes.empty()) {
            _font.reset(Typesetter().OpenFontRw(
                SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), 1, 1));
        }
        if (_font) {
            Typesetter().SetFontHinting(_font.get(), TTF_HINTING_NONE);
        }
    }

    bool IsOpen() const { return _font != nullptr; }
    bool Has(char32_t code) const { return IsOpen() && Typesetter().GlyphIsProvided(_font.get(), code) != 0; }

    TTF_Font* At(float pixelSize, unsigned widening = 1) {
        const std::pair size(static_cast<int>(std::lround(pixelSize * PointsPerPixel)), widening);
        if (std::exchange(_size, size) != size) {
            Typesetter().SetFontSizeDpi(_font.get(), size.first, DotsPerInch * widening, DotsPerInch);
        }
        return _font.get();
    }

    /// Shaped, in ems. Spaces on both sides keep overhanging ink out of the measure.
    float WidthOf(std::initializer_list<char32_t> codes) {
        std::string text = " ";
        for (const char32_t code : codes) {
            AppendCodePoint(text, code);
        }
        return PixelWidthOf(text + " ") / MeasuringPixels - PixelWidthOf("  ") / MeasuringPixels;
    }

private:
    float PixelWidthOf(const std::string& text) {
        int width = 0;
        Typesetter().SizeUtf8(At(MeasuringPixels), text.c_str(), &width, nullptr);
        return static_cast<float>(width);
    }

    /// Outlives the font, which reads it.
    std::string _bytes;
    std::unique_ptr<TTF_Font, CloseFont> _font;
    std::pair<int, unsigned> _size;
};

class Library {
public:
    struct Character {
        Font* Source = nullptr;
        char32_t Code = 0;
        float Advance = 0;
    };

    Library() { Typesetter().Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        _fonts = {};
        Typesetter().Quit();
    }

    const Character& Find(char32_t code, Typeface face) {
        const std::uint64_t key = KeyOf(code, 0, face);
        const auto known = _characters.find(key);
        return known != _characters.end() ? known->second : _characters[key] = Resolve(code, face);
    }

    float Kerning(char32_t first, char32_t second, Typeface face) {
        const std::uint64_t key = KeyOf(first, second, face);
        if (const auto known = _kerning.find(key); known != _kerning.end()) {
            return known->second;
        }
        const Character& left = Find(first, face);
        const Character& right = Find(second, face);
        return _kerning[key] = left.Source != right.Source ? 0
                                                           : left.Source->WidthOf({left.Code, right.Code}) -
                                                                 left.Advance - right.Advance;
    }

private:
    static std::uint64_t KeyOf(char32_t first, char32_t second, Typeface face) {
        return std::uint64_t{first} << 32U | std::uint64_t{second} << 2U |
               static_cast<unsigned>(face.Number());
    }

    Font& Opened(std::size_t number) {
        if (!_fonts[number]) {
            _fonts[number].emplace(FontFiles[number]);
        }
        if (number < FirstSymbolFont && !_fonts[number]->IsOpen()) {
            ThrowMissing(FontFiles[number]);
        }
        return *_fonts[number];
    }

    Character Resolve(char32_t code, Typeface face) {
        Font& textFont = Opened(face.Number());
        Font* font = &textFont;
        for (std::size_t number = FirstSymbolFont; number < FontFiles.size() && !font->Has(code); ++number) {
            font = &Opened(number);
        }
        if (!font->Has(code)) {
            font = &textFont;
            code = ReplacementCharacter;
        }
        return {font, code, font->WidthOf({code})};
    }

    std::array<std::optional<Font>, FontFiles.size()> _fonts;
    std::unordered_map<std::uint64_t, Character> _characters;
    std::unordered_map<std::uint64_t, float> _kerning;
};

/// 0 outside the surface.
unsigned AlphaAt(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || x >= surface.w || y < 0 || y >= surface.h) {
        return 0;
    }
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

}  // namespace

void RequireInstalled() {
    for (std::size_t number = 0; number < FirstSymbolFont; ++number) {
        if (!Locate(FontFiles[number])) {
            ThrowMissing(FontFiles[number]);
        }
    }
}

float Advance(char32_t code, Typeface face) {
    return PerLaunch<Library>().Find(code, face).Advance;
}

float Kerning(char32_t first, char32_t second, Typeface face) {
    return PerLaunch<Library>().Kerning(first, second, face);
}

Glyph Rasterize(char32_t code, Typeface face, float pixelSize) {
    const auto& character = PerLaunch<Library>().Find(code, face);
    const int widening = pixelSize < SmallTextPixels ? 2 : 1;
    TTF_Font* font = character.Source->At(pixelSize, widening);
    glm::ivec2 low{};
    glm::ivec2 high{};
    const SdlSurface line(Typesetter().RenderGlyph(font, character.Code, {255, 255, 255, 255}));
    if (!line ||
        Typesetter().GlyphMetrics(font, character.Code, &low.x, &high.x, &low.y, &high.y, nullptr) != 0) {
        return {};
    }
    // The surface holds a whole line, moved as far as ink would have stuck out at the left or the top.
    const glm::ivec2 origin(std::max(0, -low.x), std::max(Typesetter().FontAscent(font), high.y));
    low -= glm::ivec2(widening + 1, 1);
    high += glm::ivec2(widening + 1, 1);

    Bitmap pixels = Bitmap::Blank(high.x - low.x, high.y - low.y);
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) {
            const auto alpha = [&](int shift) {
                return AlphaAt(*line, origin.x + low.x + x + shift, origin.y - high.y + y);
            };
            // Widened ink is spread over its neighbours, or a thin stem could fall between two samples.
            const unsigned coverage =
                widening == 1 ? alpha(0) : (alpha(-1) + 4 * alpha(0) + alpha(1) + 3) / 6;
            pixels.At(x, y) = Texel::Coverage(static_cast<std::uint8_t>(coverage));
        }
    }
    const Vec2 pixelsPerEm = Vec2(widening, 1) * pixelSize;
    return {std::move(pixels), Rect::Between(Vec2(low) / pixelsPerEm, Vec2(high) / pixelsPerEm)};
}

}  // namespace zezavedi::Fonts
