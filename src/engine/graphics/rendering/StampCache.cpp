/*
 * Makes stamps from sprites, glyphs and corners on demand and keeps them in one map. Find fetches
 * or makes an entry, marks it with the current frame and adds its bytes to that frame's total, by
 * which EndFrame decides what to evict before it moves the frame on. Cut sprites are worked out
 * from plain pixels held in the same map, so a changing cut-off need not rasterise again. Between
 * BeginGathering and EndGathering, missing uncut sprites are rasterised on threads while callers
 * get blank placeholders. References handed out rely on std::map leaving its entries in place, and
 * must not outlive the frame.
 */
#include "engine/graphics/rendering/StampCache.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/backend/Fonts.h"
#include "engine/graphics/rendering/MaskRange.h"
#include "engine/graphics/rendering/PictureCache.h"
#include "engine/graphics/rendering/PictureFiles.h"

namespace zezavedi {
namespace {

/// What even the smallest bitmap costs a graphics driver.
constexpr std::size_t EntryOverheadBytes = 4096;
/// Sizes closer than this share a bitmap.
constexpr float SizeStepPixels = 0.125F;
constexpr float CutoffLevels = 255;
constexpr std::size_t MostGatheredAtOnce = 4;

// Rounds to the nearest step, so that near sizes meet in one key: 10.3 pixels are 82.4 steps,
// hence 82, which stands for 10.25 pixels.
int InSteps(float pixels) {
    return static_cast<int>(std::lround(pixels / SizeStepPixels));
}

}  // namespace

const Stamp& StampCache::OfSprite(const MaskedSprite& sprite, glm::ivec2 size, bool framed,
                                  PictureFiles::Seen seen) {
    // Rounded up, so that level 0 means no cut at all: a cut-off of 0.001 is already level 1, and
    // 0.5 gives 127.5, hence 128.
    const auto level = static_cast<int>(std::ceil(std::clamp(sprite.Cutoff, 0.0F, 1.0F) * CutoffLevels));
    Key key{Kind::Sprite,
            {size.x, size.y, framed ? 1 : 0, level},
            sprite.Picture.Path() + '\n' + sprite.Mask.Path(),
            {sprite.Picture.SourceTexture(), sprite.Mask.SourceTexture()}};
    const bool isResting = seen == PictureFiles::Seen::Resting;
    if (isResting && !_held.empty()) {
        NoteHeldResting(sprite, size);
    }
    // A cut sprite stays on this thread, because Masked reads and fills _entries, which has no
    // lock.
    if (_isGathering && level == 0 && !_entries.contains(key)) {
        auto gathered = _gathered.find(key);
        if (gathered == _gathered.end()) {
            // A screen of many new pictures would otherwise start a thread for each of them at once.
            while (_gatheredInOrder.size() - _gatheredDone >= MostGatheredAtOnce) {
                // Waits for the oldest one still counted as running. The result, or its exception,
                // stays in the future for EndGathering to take.
                _gatheredInOrder[_gatheredDone++]->Pixels.wait();
            }
            // The task captures by value and touches no member of the cache; handing the pixels to
            // the painter is left to EndGathering.
            auto pixels =
                std::async(std::launch::async,
                           [rasterize = PictureFiles::Rasterizing(sprite.Picture, size, seen), framed] {
                               Bitmap bitmap = rasterize();
                               return framed ? bitmap.Framed() : std::move(bitmap);
                           });
            const Vec2 placeholderSize = Vec2(size) + (framed ? 2.0F : 0.0F);
            gathered =
                _gathered.emplace(std::move(key), Gathered{std::move(pixels), {.Size = placeholderSize}})
                    .first;
            // The pointer stays good while others are added, since a map does not move its
            // elements.
            _gatheredInOrder.push_back(&gathered->second);
            if (isResting) {
                NoteMadeResting(sprite, size);
            }
        }
        return gathered->second.Placeholder;
    }
    const auto make = [&] {
        if (isResting) {
            NoteMadeResting(sprite, size);
        }
        Bitmap bitmap =
            level > 0 ? Masked(sprite, size, seen) : PictureFiles::Rasterize(sprite.Picture, size, seen);
        Entry entry = Prepared(framed ? bitmap.Framed() : std::move(bitmap));
        entry.CutAt = sprite.Cutoff;
        return entry;
    };
    // This has to come before Find, which would otherwise return the old stamp, and before
    // LastCutoff is overwritten, which it compares with.
    if (level > 0) {
        ForgetCutElsewhere(key, sprite);
    }
    Entry& entry = Find(std::move(key), make);
    entry.LastCutoff = sprite.Cutoff;
    return entry.Ready;
}

const Stamp& StampCache::OfGlyph(char32_t code, Typeface face, float pixelSize) {
    const int steps = std::max(1, InSteps(pixelSize));
    const auto make = [&] {
        // Rasterised at the rounded size, not the one asked for, so the stamp does not depend on
        // which size came first: 12.1 pixels become 97 steps, or 12.125.
        Fonts::Glyph glyph = Fonts::Rasterize(code, face, static_cast<float>(steps) * SizeStepPixels);
        return Prepared(std::move(glyph.Pixels), glyph.Box);
    };
    return Find({Kind::Glyph, {static_cast<int>(code), face.Number(), steps}}, make).Ready;
}

// Only the key is rounded here. The bitmap comes from the first corner with that key, and later
// ones within the same steps share it.
const Stamp& StampCache::OfCorner(const RoundedCorner& corner) {
    Key key{Kind::Corner,
            {InSteps(corner.Radius), InSteps(corner.Thickness), InSteps(corner.Blur),
             corner.Outside() + corner.Inside()}};
    return Find(std::move(key), [&] { return Prepared(corner.Rasterize()); }).Ready;
}

void StampCache::BeginGathering() {
    _isGathering = true;
}

void StampCache::EndGathering() {
    _isGathering = false;
    // These point into _gathered, so they go before its elements do.
    _gatheredInOrder.clear();
    _gatheredDone = 0;
    for (auto& [key, gathered] : std::exchange(_gathered, {})) {
        Bitmap bitmap;
        try {
            bitmap = gathered.Pixels.get();
        } catch (const std::exception&) {
            // Drawing it again reports the failure where the sprite is drawn.
            continue;
        }
        // Find marks the entry as used in this frame, so EndFrame does not evict it straight away.
        Find(key, [&] { return Prepared(std::move(bitmap)); });
    }
}

void StampCache::EndFrame() {
    for (const Drawn& drawn : std::exchange(_madeResting, {})) {
        if (PictureCache::IsHeld(drawn.Path, {drawn.Width, drawn.Height})) {
            _held.insert_or_assign(drawn, _frame);
        }
    }
    std::vector<std::pair<std::string, glm::ivec2>> onScreen;
    for (const auto& [drawn, frame] : _held) {
        if (frame == _frame) {
            onScreen.emplace_back(drawn.Path, glm::ivec2(drawn.Width, drawn.Height));
        }
    }
    // _held is sorted, so the same pictures give an equal list, and the cache is told only of a
    // change.
    if (onScreen != _heldOnScreen) {
        PictureCache::HeldOnScreen(onScreen);
        _heldOnScreen = std::move(onScreen);
    }
    // With 10 MiB used in this frame, eviction starts above 16 MiB and goes on until at most 13
    // are left.
    if (_byteCount > _bytesUsedThisFrame + SpareBytes) {
        std::vector<decltype(_entries)::iterator> byAge;
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            byAge.push_back(entry);
        }
        std::sort(byAge.begin(), byAge.end(),
                  [](auto a, auto b) { return a->second.LastUsed < b->second.LastUsed; });
        // Freeing half makes this rare.
        for (auto oldest = byAge.begin(); _byteCount > _bytesUsedThisFrame + SpareBytes / 2; ++oldest) {
            _byteCount -= (*oldest)->second.ByteCount;
            _entries.erase(*oldest);
        }
    }
    _bytesUsedThisFrame = 0;
    _drewStandIns = std::exchange(_drawsStandIns, false);
    // Moved on last, since everything above compares with the frame that is ending.
    ++_frame;
}

// A cut-off that moves through the level of a stamp from frame to frame, as in a reveal, is shown with the
// stamp of the first in that level, which costs a fraction of cutting each; one that rests gets its own, or
// the screen would stay on the look of a cut-off before the last.
void StampCache::ForgetCutElsewhere(const Key& key, const MaskedSprite& sprite) {
    const auto found = _entries.find(key);
    // An entry already used in this frame must stay, as a reference to its stamp may have been
    // handed out.
    if (found == _entries.end() || found->second.LastUsed == _frame) {
        return;
    }
    const Entry& entry = found->second;
    const std::optional<MaskRange> range = sprite.Mask ? MaskRanges::Of(sprite.Mask) : std::nullopt;
    const auto cutAlike = [&range](float a, float b) { return a == b || (range && range->CutsAlike(a, b)); };
    if (cutAlike(entry.CutAt, sprite.Cutoff)) {
        return;
    }
    // Suppose 0.5 made the stamp and 0.5004, also level 128, looks different. The first frame at
    // 0.5004 shows the old stamp and sets the flag; a second one finds LastCutoff equal, so the
    // stamp is dropped and Find cuts it anew.
    if (entry.LastUsed + 1 == _frame && !cutAlike(entry.LastCutoff, sprite.Cutoff)) {
        _drawsStandIns = true;
        return;
    }
    _byteCount -= entry.ByteCount;
    _entries.erase(found);
}

StampCache::Entry& StampCache::Find(Key key, const std::function<Entry()>& make) {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        // For a cut sprite, make calls Find again and adds entries of its own. That is why the
        // iterator is taken from emplace, after make has run. If make throws, nothing is added
        // under this key.
        found = _entries.emplace(std::move(key), make()).first;
        _byteCount += found->second.ByteCount;
    }
    Entry& entry = found->second;
    // A new entry has LastUsed 0 and frames count from 1, so it too is counted, once per frame
    // however often it is drawn.
    if (std::exchange(entry.LastUsed, _frame) != _frame) {
        _bytesUsedThisFrame += entry.ByteCount;
    }
    return entry;
}

StampCache::Entry StampCache::Prepared(Bitmap bitmap, const Rect& box) {
    // Size and byte count are read before the bitmap is moved to the painter.
    Entry entry{.Ready = {.Size = Vec2(bitmap.Width, bitmap.Height), .Box = box},
                .ByteCount = bitmap.ByteCount() + EntryOverheadBytes};
    if (!bitmap.IsEmpty()) {
        entry.Ready.Paintable = _painter.Prepare(std::move(bitmap));
    }
    return entry;
}

const Bitmap& StampCache::PixelsOf(const Sprite& sprite, glm::ivec2 size, PictureFiles::Seen seen,
                                   bool isMask) {
    const auto make = [&] {
        Entry entry{.Pixels = PictureFiles::Rasterize(sprite, size, seen)};
        entry.ByteCount = entry.Pixels.ByteCount() + EntryOverheadBytes;
        if (isMask && !entry.Pixels.IsEmpty()) {
            MaskRanges::Note(sprite, MaskRange::Of(entry.Pixels));
        }
        return entry;
    };
    return Find({Kind::SpritePixels, {size.x, size.y}, sprite.Path(), {sprite.SourceTexture()}}, make).Pixels;
}

bool StampCache::HoldsPictures() const {
    // EndFrame has already moved _frame on, so the frame before it is the one last drawn.
    return std::ranges::any_of(_held, [this](const auto& held) { return held.second + 1 == _frame; });
}

// A size at rest in two frames running lasts, whether the second finds the stamp or makes it again. One that
// the next frame leaves, such as the top of a swing, stays held in case the drawing comes back to rest there.
void StampCache::NoteHeldResting(const MaskedSprite& sprite, glm::ivec2 size) {
    for (const Sprite* picture : {&sprite.Picture, &sprite.Mask}) {
        const auto held = _held.find({.Path = picture->Path(), .Width = size.x, .Height = size.y});
        if (held == _held.end()) {
            continue;
        }
        // A picture noted in frame 7 and at rest again in frame 8 is kept for good and leaves
        // _held. A second drawing within one frame merely notes the same number again.
        if (held->second + 1 == _frame) {
            PictureCache::KeepHeld(picture->Path(), size);
            _held.erase(held);
        } else {
            held->second = _frame;
        }
    }
}

void StampCache::NoteMadeResting(const MaskedSprite& sprite, glm::ivec2 size) {
    for (const Sprite* picture : {&sprite.Picture, &sprite.Mask}) {
        if (!picture->Path().empty()) {
            // Whether the picture cache holds it is asked in EndFrame, as a gathered sprite may
            // still be rasterising now.
            _madeResting.insert({.Path = picture->Path(), .Width = size.x, .Height = size.y});
        }
    }
}

Bitmap StampCache::Masked(const MaskedSprite& sprite, glm::ivec2 size, PictureFiles::Seen seen) {
    // The reference outlasts the second PixelsOf call below, which may add to the map but erases
    // nothing.
    const Bitmap& picture = PixelsOf(sprite.Picture, size, seen);
    if (sprite.Mask) {
        return picture.CutOff(PixelsOf(sprite.Mask, size, seen, true), sprite.Cutoff);
    }
    // Without a mask, the picture's own silhouette decides what the cut-off removes.
    return picture.CutOff(picture.Silhouette(), sprite.Cutoff);
}

}  // namespace zezavedi
