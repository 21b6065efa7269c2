#include "engine/graphics/rendering/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/ImmediateBoxes.h"
#include "engine/graphics/rendering/Affine.h"
#include "engine/graphics/rendering/Brush.h"
#include "engine/runtime/Screen.h"
#include "engine/text/TextLayout.h"

namespace zezavedi {
namespace {

/// A canvas that follows the camera differs from frame to frame by rounding errors below this share.
constexpr float ScaleTolerance = 1e-4F;
/// A single new picture gains nothing from being rasterised beside others.
constexpr std::ptrdiff_t NewGraphicsToGather = 2;

Rect InWholePixels(const Rect& area) {
    return Rect::Between(glm::round(area.Min()), glm::round(area.Max()));
}

/// For a pass that only finds out what the frame needs.
class Unpainted final : public IPainter {
public:
    std::unique_ptr<IPaintable> Prepare(Bitmap /*bitmap*/) override { return nullptr; }
    void Clear(glm::ivec2 /*size*/, Color /*color*/) override {}
    void SetClip(const Rect& /*clip*/) override {}
    void Paint(const Quad& /*quad*/, const IPaintable* /*bitmap*/) override {}
    void Finish() override {}
};

}  // namespace

Rect LetterboxOn(glm::ivec2 surfaceSize) {
    const Vec2 fit = Vec2(surfaceSize) / Screen::Size();
    const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(fit.x, fit.y)), 1.0F);
    const Vec2 corner = glm::floor((Vec2(surfaceSize) - size) / 2.0F);
    return Rect::Between(corner, corner + size);
}

glm::mat3 ScreenToSurface(glm::ivec2 surfaceSize) {
    const Rect box = LetterboxOn(surfaceSize);
    return Affine::ScaleAndMove(Vec2(box.Width, -box.Height) / Screen::Size(), {box.X, box.Max().y});
}

bool HasNothingToDraw() {
    return !Camera::Main() && ImmediateBoxes::Shown().empty() && GraphicsInDrawOrder().empty();
}

void Renderer::DrawFrame(glm::ivec2 surfaceSize) {
    const Rect letterbox = LetterboxOn(surfaceSize);
    const glm::mat3 screenToPixels = ScreenToSurface(surfaceSize);
    _needsAnotherFrame = false;
    _lastExtents = std::exchange(_extents, {});

    // The pictures that the frame lacks are rasterised together, each on a thread of its own, while the
    // frame is walked through once without painting. That is worth it where graphics have come, as on a
    // screen's first frame, which lacks them all. The walk reports nothing: the painting reports it again.
    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder();
    std::unordered_map<const Graphic*, Lifeline> seen;
    for (const PlacedGraphic& placed : graphics) {
        seen.emplace(placed.Source, placed.Source->Life());
    }
    const auto isNew = [this](const auto& graphic) {
        const auto last = _lastSeen.find(graphic.first);
        return last == _lastSeen.end() || last->second != graphic.second;
    };
    const bool hasNewGraphics = std::ranges::count_if(seen, isNew) >= NewGraphicsToGather;
    _lastSeen = std::move(seen);
    if (hasNewGraphics) {
        _stamps.BeginGathering();
        Unpainted unpainted;
        for (const PlacedGraphic& placed : graphics) {
            try {
                Draw(placed, screenToPixels, unpainted);
            } catch (const std::exception&) {
            }
        }
        _stamps.EndGathering();
    }

    _painter.Clear(surfaceSize, Color::Black());
    if (const Camera* camera = Camera::Main()) {
        Draw({.Area = Rect::Between({0, 0}, Screen::Size()), .Fill = camera->Background().WithAlpha(1)},
             screenToPixels, letterbox);
    }
    for (const PlacedGraphic& placed : graphics) {
        Guarded([&] { Draw(placed, screenToPixels, _painter); });
    }
    for (const ImmediateBox& box : ImmediateBoxes::Shown()) {
        Draw(box, screenToPixels, letterbox);
    }
    _painter.Finish();
    _stamps.EndFrame();
}

void Renderer::Draw(const PlacedGraphic& placed, const glm::mat3& screenToPixels, IPainter& painter) {
    const Graphic& graphic = *placed.Source;
    BrushSettings settings{.LocalToPixels = screenToPixels * placed.LocalToScreen,
                           .ClipPixels = InWholePixels(Affine::BoundsOf(screenToPixels, placed.Clip)),
                           .Ink = graphic.GetColor(),
                           .Tint = graphic.StateTint() * Color::White().WithAlpha(placed.GroupAlpha)};
    // Noted even at no size, so that one growing from nothing is known to grow in the frame it first shows.
    NoteChanges(graphic, settings);
    if (settings.Ink.A <= 0 || settings.Tint.A <= 0 || settings.ClipPixels.IsEmpty() ||
        !Affine::IsInvertible(settings.LocalToPixels)) {
        return;
    }
    painter.SetClip(settings.ClipPixels);
    Brush brush(painter, _stamps, settings);
    graphic.Draw(brush);
}

void Renderer::Draw(const ImmediateBox& box, const glm::mat3& screenToPixels, const Rect& clip) {
    _painter.SetClip(clip);
    Brush(_painter, _stamps, {screenToPixels, clip, box.Fill}).Fill(box.Area);
    if (!box.Text.empty()) {
        TextLayout text(box.Text, {.FontSize = box.FontSize});
        text.Arrange(box.Area);
        Brush(_painter, _stamps, {screenToPixels, clip, box.TextColor}).DrawText(text);
    }
}

void Renderer::NoteChanges(const Graphic& graphic, BrushSettings& settings) {
    const Extent now{graphic.Life(), std::abs(glm::determinant(settings.LocalToPixels)),
                     graphic.LocalBounds().Size()};
    _extents[&graphic] = now;
    if (const auto last = _lastExtents.find(&graphic);
        last != _lastExtents.end() && last->second.Life == now.Life) {
        settings.IsScaling =
            std::abs(now.AreaScale - last->second.AreaScale) > now.AreaScale * ScaleTolerance;
        settings.IsResizing =
            glm::distance(now.Size, last->second.Size) > glm::length(now.Size) * ScaleTolerance;
        _needsAnotherFrame = _needsAnotherFrame || settings.IsScaling || settings.IsResizing;
    }
}

}  // namespace zezavedi
