/*
 * Builds a card in an overlay that takes no touches and hangs it from the top edge, below the
 * unsafe area; FlashNotice adds a timer that destroys the overlay.
 */
#include "device/screen/Notice.h"

#include <algorithm>

#include "device/screen/Overlay.h"
#include "device/screen/Widgets.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"

namespace zezavedi::device {
namespace {

constexpr float Margin = 10;
constexpr float Padding = 16;
constexpr float Spacing = 6;
constexpr float Widest = 420;
constexpr float FlashSeconds = 5;
constexpr Shape CardShape{.Radius = 20,
                          .DropShadow = {.Tint = Color::Hex(0x000000, 0.3F), .Offset = {0, -3}, .Blur = 10}};

}  // namespace

Notice OpenNotice(std::string name, std::string title, std::string text) {
    SceneObject& overlay = NewOverlay(std::move(name), OverlayLayer::Dialogs);
    overlay.Add<CanvasGroup>().SetBlocksTouches(false);

    SceneObject& card = AddColumn(overlay, "Card", Spacing, Insets::All(Padding));
    const float top = Margin + PixelsToDp(Screen::Info().UnsafeEdges.Top);
    // The minus moves the card down from the top edge. An overlay 360 dp wide gives a width of
    // 340, one 600 wide the cap of 420.
    card.Place(Anchor::Top, {0, -top}, {std::min(overlay.Size().x - 2 * Margin, Widest), 0});
    card.Add<Image>(CardShape, Palette::Surface);
    card.Add<ContentFitter>();

    Label& heading = AddText(card, std::move(title));
    heading.SetBold(true);
    heading.SetColor(Palette::Text);
    AddText(card, std::move(text));
    return {overlay, card};
}

void FlashNotice(std::string name, std::string title, std::string text) {
    // The Notice is a temporary, but its members are references to scene objects, so the overlay
    // outlives both it and this call.
    SceneObject& overlay = OpenNotice(std::move(name), std::move(title), std::move(text)).Overlay;
    Tweens::Shielded(Tweens::After(overlay, FlashSeconds, [&overlay] { overlay.Destroy(); })).Unscaled();
}

}  // namespace zezavedi::device
