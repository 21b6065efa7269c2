#include "device/screen/Overlay.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SystemOverlay.h"

namespace zezavedi::device {
namespace {

constexpr float BaselineDpi = 160;
/// Beyond the 16 bits within which the game chooses its orders.
constexpr int LowestSortingOrder = 1 << 20;

}  // namespace

SceneObject& NewOverlay(std::string name, OverlayLayer layer) {
    CanvasSettings settings;
    settings.SortingOrder = LowestSortingOrder + static_cast<int>(layer);
    settings.Scaler.ReferenceResolution = Screen::Size() * PixelsToDp(1);
    // With both sides counting alike, a dp stays a dp when the phone is turned.
    settings.Scaler.MatchWidthOrHeight = 0.5F;
    SceneObject& overlay = Canvas::Create(std::move(name), settings).Object();
    overlay.KeepAcrossScenes();
    overlay.Add<SystemOverlay>();
    return overlay;
}

SceneObject& NewModalOverlay(std::string name, OverlayLayer layer, Color backdrop, Action onBack) {
    SceneObject& overlay = NewOverlay(std::move(name), layer);
    SceneObject& cover = overlay.AddChild("Backdrop");
    cover.Stretch();
    cover.Add<Image>(backdrop);
    Input::Capture(overlay, std::move(onBack));
    return overlay;
}

float PixelsToDp(float pixels) {
    return pixels * BaselineDpi / Screen::Info().Dpi;
}

}  // namespace zezavedi::device
