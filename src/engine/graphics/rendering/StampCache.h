// Sprites, glyphs and corners, rasterised on first use and kept ready for a painter. Those that the last
// frame did not use are kept only up to a fixed amount of memory.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/rendering/Painter.h"
#include "engine/graphics/rendering/PictureFiles.h"
#include "engine/graphics/rendering/RoundedCorner.h"
#include "engine/text/Typeface.h"

namespace zezavedi {

/// A sprite, less what its mask cuts off.
struct MaskedSprite {
    Sprite Picture;
    Sprite Mask;
    float Cutoff = 0;
};

/// A bitmap that is ready to be painted. It holds until the frame ends.
struct Stamp {
    /// Null when there is nothing to paint.
    std::unique_ptr<IPaintable> Paintable;
    Vec2 Size{};
    /// For a glyph: where the bitmap lies around its origin, in ems.
    Rect Box;
};

class StampCache {
public:
    static constexpr std::size_t SpareBytes = std::size_t{6} << 20U;

    explicit StampCache(IPainter& painter) : _painter(painter) {}

    /// `framed` adds a transparent pixel all round.
    const Stamp& OfSprite(const MaskedSprite& sprite, glm::ivec2 size, bool framed,
                          PictureFiles::Seen seen = PictureFiles::Seen::Lasting);
    const Stamp& OfGlyph(char32_t code, Typeface face, float pixelSize);
    const Stamp& OfCorner(const RoundedCorner& corner);

    /// From now on a sprite that is missing is rasterised on a thread of its own, and its stamp paints
    /// nothing until `EndGathering`. Masked sprites, glyphs and corners are made as before, meanwhile.
    void BeginGathering();
    /// Waits for the sprites that have been gathered, and keeps them.
    void EndGathering();
    void EndFrame();
    std::size_t ByteCount() const { return _byteCount; }
    /// Whether a drawing that rested in the last frame is held in the picture cache, which the next frame
    /// keeps there if it rests at that size too.
    bool HoldsPictures() const;
    /// Whether the last frame showed a masked sprite with the stamp of another cut-off of its level, which
    /// the next frame replaces if the cut-off has come to rest.
    bool DrewStandIns() const { return _drewStandIns; }

private:
    enum class Kind { Glyph, Corner, Sprite, SpritePixels };

    struct Key {
        Kind What = Kind::Glyph;
        std::array<int, 4> Numbers{};
        std::string Paths;
        /// Holding them keeps their addresses from being given to other textures.
        std::array<std::shared_ptr<const Texture>, 2> Textures;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Stamp Ready;
        /// Only for the two bitmaps from which a changing cut-off is worked out again and again.
        Bitmap Pixels;
        std::size_t ByteCount = 0;
        std::uint64_t LastUsed = 0;
        /// For a masked sprite: the cut-off it was made at, and the one that it was last shown for.
        float CutAt = 0;
        float LastCutoff = 0;
    };

    /// A picture that a sprite is drawn from, at a size.
    struct Drawn {
        std::string Path;
        int Width = 0;
        int Height = 0;

        auto operator<=>(const Drawn&) const = default;
    };

    struct Gathered {
        std::future<Bitmap> Pixels;
        /// Of the right size, with nothing to paint.
        Stamp Placeholder;
    };

    Entry& Find(Key key, const std::function<Entry()>& make);
    /// Lets go of the stamp of a masked sprite's level, if it was cut at a cut-off that looks otherwise and
    /// the sprite's no longer moves through that level.
    void ForgetCutElsewhere(const Key& key, const MaskedSprite& sprite);
    Entry Prepared(Bitmap bitmap, const Rect& box = {});
    /// The range of a mask's pixels is noted as it is rasterised at each size.
    const Bitmap& PixelsOf(const Sprite& sprite, glm::ivec2 size, PictureFiles::Seen seen,
                           bool isMask = false);
    Bitmap Masked(const MaskedSprite& sprite, glm::ivec2 size, PictureFiles::Seen seen);
    void NoteHeldResting(const MaskedSprite& sprite, glm::ivec2 size);
    void NoteMadeResting(const MaskedSprite& sprite, glm::ivec2 size);

    IPainter& _painter;
    std::map<Key, Entry> _entries;
    std::map<Key, Gathered> _gathered;
    /// In the order they were begun, and how many of those have been waited for.
    std::vector<const Gathered*> _gatheredInOrder;
    std::size_t _gatheredDone = 0;
    /// The pictures made this frame at a size they rest at, and those of earlier frames that the picture
    /// cache holds, with the last frame that drew each at rest.
    std::set<Drawn> _madeResting;
    std::map<Drawn, std::uint64_t> _held;
    /// What the cache was last told of the held pictures on the screen; nothing before the first frame, which
    /// tells it in any case, since a drawer before this one may have told it of others.
    std::optional<std::vector<std::pair<std::string, glm::ivec2>>> _heldOnScreen;
    bool _isGathering = false;
    bool _drawsStandIns = false;
    bool _drewStandIns = false;
    std::size_t _byteCount = 0;
    std::size_t _bytesUsedThisFrame = 0;
    std::uint64_t _frame = 1;
};

}  // namespace zezavedi
