#include "engine/backend/Fonts.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/backend/Sdl.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "engine/text/Utf8.h"

namespace zezavedi::Fonts {
namespace {

/// The text font's cuts, by `Typeface::Number`, and then the symbol fonts.
constexpr std::array FontFiles{"NotoSans-Regular.ttf",         "NotoSans-Bold.ttf",
                               "NotoSans-Italic.ttf",          "NotoSans-BoldItalic.ttf",
                               "NotoSansSymbols2-Regular.ttf", "NotoSansSymbols-Regular.ttf",
                               "NotoSansMath-Regular.ttf"};
constexpr std::size_t FirstSymbolFont = 4;
constexpr std::size_t Mebibyte = 1 << 20;
/// The largest of them is under 1 MiB; a font of all the scripts is some 20.
constexpr std::size_t LargestFontBytes = 64 * Mebibyte;

/// The fonts' own grid, so that measures come out exact.
constexpr float MeasuringPixels = 1000;
/// Sizes are given in whole points: at this resolution a point is an eighth of a pixel.
constexpr unsigned DotsPerInch = 9;
constexpr float PointsPerPixel = 72.0F / DotsPerInch;
/// Small text is rasterised at twice the width, so that it stays sharp between the pixels of its line.
constexpr float SmallTextPixels = 64;

/// Where the distributions that package them put them.
struct FontFolders {
    std::vector<std::filesystem::path> Paths{"/usr/share/fonts/truetype/noto", "/usr/share/fonts/noto",
                                             "/usr/share/fonts/google-noto"};
};

std::optional<std::filesystem::path> Locate(const char* file) {
    for (const std::filesystem::path& folder : PerLaunch<FontFolders>().Paths) {
        if (std::error_code ignored; exists(std::filesystem::symlink_status(folder / file, ignored))) {
            return folder / file;
        }
    }
    return std::nullopt;
}

/// What keeps the font at the path from being read, told for the player who has to mend it.
std::optional<std::string> ProblemWith(const std::filesystem::path& path) {
    const Descriptor in(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (!in.IsOpen() || fstat(in.Number(), &status) != 0) {
        return fmt::format("the font {} cannot be read: {}", path.string(),
                           std::generic_category().message(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return fmt::format("the font {} is not a file", path.string());
    }
    if (static_cast<std::uintmax_t>(status.st_size) > LargestFontBytes) {
        const auto mebibytes = (static_cast<std::uintmax_t>(status.st_size) + Mebibyte - 1) / Mebibyte;
        return fmt::format("the font {} is {} MiB, more than a font may be ({} MiB)", path.string(),
                           mebibytes, LargestFontBytes / Mebibyte);
    }
    return std::nullopt;
}

std::string Missing(const char* file) {
    return fmt::format("the font {} is missing; install fonts-noto-core", file);
}

class Font {
    struct CloseFont {
        void operator()(TTF_Font* font) const { Typesetter().CloseFont(font); }
    };

public:
    /// Read whole, so that the rasteriser finds each glyph in memory, where it would seek and read the file.
    explicit Font(const char* file) {
        const auto path = Locate(file);
        _problem = path ? ProblemWith(*path) : Missing(file);
        if (_problem) {
            return;
        }
        _bytes = Files::Read(*path, LargestFontBytes).value_or("");
        if (_bytes.empty()) {
            _problem = fmt::format("the font {} cannot be read", path->string());
            return;
        }
        _font.reset(Typesetter().OpenFontRw(
            SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), 1, 1));
        if (!_font) {
            _problem = fmt::format("the font {} cannot be opened: {}", path->string(), SDL_GetError());
            return;
        }
        Typesetter().SetFontHinting(_font.get(), TTF_HINTING_NONE);
    }

    /// Why it is not open.
    const std::optional<std::string>& Problem() const { return _problem; }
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

    std::optional<std::string> _problem;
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
        return _kerning[key] =
                   !left.Source || left.Source != right.Source
                       ? 0
                       : left.Source->WidthOf({left.Code, right.Code}) - left.Advance - right.Advance;
    }

private:
    static std::uint64_t KeyOf(char32_t first, char32_t second, Typeface face) {
        return std::uint64_t{first} << 32U | std::uint64_t{second} << 2U |
               static_cast<unsigned>(face.Number());
    }

    /// Each font is read at its first use. One that cannot be used then is named then, and only then: the
    /// symbol fonts only if they are there, since they are not needed.
    Font& Opened(std::size_t number) {
        if (!_fonts[number]) {
            const Font& font = _fonts[number].emplace(FontFiles[number]);
            if (const auto& problem = font.Problem(); problem && number < FirstSymbolFont) {
                Log::Error(*problem);
            } else if (problem && Locate(FontFiles[number])) {
                Log::Warning(*problem);
            }
        }
        return *_fonts[number];
    }

    /// A cut that cannot be used gives way to the regular one. Without that, there is nothing to show.
    Character Resolve(char32_t code, Typeface face) {
        Font* textFont = &Opened(face.Number());
        if (!textFont->IsOpen()) {
            textFont = &Opened(0);
        }
        Font* font = textFont;
        for (std::size_t number = FirstSymbolFont; number < FontFiles.size() && !font->Has(code); ++number) {
            font = &Opened(number);
        }
        if (!font->Has(code)) {
            font = textFont;
            code = ReplacementCharacter;
        }
        return font->IsOpen() ? Character{font, code, font->WidthOf({code})} : Character{nullptr, code, 0};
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
        const auto path = Locate(FontFiles[number]);
        if (const auto problem = path ? ProblemWith(*path) : Missing(FontFiles[number])) {
            throw std::runtime_error(*problem);
        }
    }
}

void LookFirstIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path>& folders = PerLaunch<FontFolders>().Paths;
    folders.insert(folders.begin(), folder);
}

float Advance(char32_t code, Typeface face) {
    return PerLaunch<Library>().Find(code, face).Advance;
}

float Kerning(char32_t first, char32_t second, Typeface face) {
    return PerLaunch<Library>().Kerning(first, second, face);
}

Glyph Rasterize(char32_t code, Typeface face, float pixelSize) {
    const auto& character = PerLaunch<Library>().Find(code, face);
    if (!character.Source) {
        return {};
    }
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
