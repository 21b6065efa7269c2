// Draws the scene onto a surface of any size, with bars where the proportions differ from the screen's.
#pragma once

#include <unordered_map>

#include "engine/base/Owner.h"
#include "engine/graphics/rendering/StampCache.h"

namespace zezavedi {

class Graphic;
struct BrushSettings;
struct ImmediateBox;
struct PlacedGraphic;

/// Where the screen lies on a surface, in whole pixels from the top left.
Rect LetterboxOn(glm::ivec2 surfaceSize);
/// From the screen's pixels to the surface's.
glm::mat3 ScreenToSurface(glm::ivec2 surfaceSize);
/// Whether a frame drawn now would be black all over: there is no camera, graphic or immediate box.
bool HasNothingToDraw();

class Renderer {
public:
    explicit Renderer(IPainter& painter) : _painter(painter), _stamps(painter) {}

    void DrawFrame(glm::ivec2 surfaceSize);
    /// Whether the last frame drew something at a stand-in resolution or cut-off, which one more frame will
    /// sharpen, or a picture that one more frame keeps in the cache if it still rests there.
    bool NeedsAnotherFrame() const {
        return _needsAnotherFrame || _stamps.HoldsPictures() || _stamps.DrewStandIns();
    }
    std::size_t CachedByteCount() const { return _stamps.ByteCount(); }

private:
    struct Extent {
        /// A graphic made where a destroyed one was is another, and has no extent yet.
        Lifeline Life;
        float AreaScale = 0;
        Vec2 Size{};
    };

    void Draw(const PlacedGraphic& placed, const glm::mat3& screenToPixels, IPainter& painter);
    void Draw(const ImmediateBox& box, const glm::mat3& screenToPixels, const Rect& clip);
    void NoteChanges(const Graphic& graphic, BrushSettings& settings);

    IPainter& _painter;
    StampCache _stamps;
    /// The addresses only tell graphics apart, and are never followed.
    std::unordered_map<const Graphic*, Extent> _extents;
    std::unordered_map<const Graphic*, Extent> _lastExtents;
    /// Every graphic of the last frame, drawn or not, and its life, which tells it from one made in its
    /// place.
    std::unordered_map<const Graphic*, Lifeline> _lastSeen;
    bool _needsAnotherFrame = false;
};

}  // namespace zezavedi
