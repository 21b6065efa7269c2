/*
 * Builds a small panel on a canvas of its own and writes frame statistics into its label. Each
 * update adds one frame to a running sample, and once the sample is long enough its figures are
 * shown and a new one begins. Between two samples the text stays as it was.
 */
#include "debug/overlays/PerformanceOverlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "debug/look/DebugLook.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Diagnostics.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"

namespace zezavedi {
namespace {

constexpr float SampleSeconds = 0.5F;
constexpr float BytesPerMegabyte = 1024 * 1024;
constexpr Vec2 PanelSize{620, 60};
constexpr TextStyle Font{.FontSize = 28, .Wrap = false, .Rich = true};

}  // namespace

SceneObject& PerformanceOverlay::Create() {
    const Canvas& canvas = DebugLook::CreateCanvas("PerformanceOverlay", DebugLook::Layer::Performance);
    // The notch is measured in screen pixels, while the panel is placed in canvas units.
    const float notch = Screen::Info().UnsafeEdges.Top / canvas.ScaleFactor();
    SceneObject& panel = canvas.Object().AddChild("Panel");
    panel.Place(Anchor::Top, {0, -notch - DebugLook::HeaderHeight + PanelSize.y / 2}, PanelSize);
    panel.Add<Image>(DebugLook::Floating, DebugLook::Background.WithAlpha(0.9F)).SetTouchable(false);
    panel.Add<PerformanceOverlay>(DebugLook::AddLabel(panel, "Text", "Measuring", Font));
    return canvas.Object();
}

PerformanceOverlay::PerformanceOverlay(Label& text) : _text(text) {}

void PerformanceOverlay::Update() {
    ++_sample.Frames;
    _sample.Seconds += Time::UnscaledDelta();
    _sample.LongestFrameSeconds = std::max(_sample.LongestFrameSeconds, Time::UnscaledDelta());
    // The frame that reaches the limit still belongs to the sample, so a single frame of 0.8
    // seconds makes one by itself and shows a worst of 800.0 ms. The limit also keeps the division
    // below away from zero.
    if (_sample.Seconds < SampleSeconds) {
        return;
    }
    // 30 frames in 0.5 seconds show as 60 FPS.
    _text->SetText(fmt::format("<b>{:.0f}</b> FPS     worst <b>{:.1f}</b> ms     <b>{:.0f}</b> MB",
                               static_cast<float>(_sample.Frames) / _sample.Seconds,
                               _sample.LongestFrameSeconds * 1000,
                               static_cast<float>(Diagnostics::ResidentBytes()) / BytesPerMegabyte));
    _sample = {};
}

}  // namespace zezavedi
