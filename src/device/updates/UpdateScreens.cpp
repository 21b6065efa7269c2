/*
 * Builds the screens of an app update: the question, the download, the installation and the
 * failure notice. Download and installation return a Progress, which pairs the overlay with the
 * bar inside it, and the caller moves that bar through Set. The full page and the small notice
 * share the same bar.
 */
#include "device/updates/UpdateScreens.h"

#include <algorithm>

#include "device/screen/Dialog.h"
#include "device/screen/Notice.h"
#include "device/screen/Overlay.h"
#include "device/screen/SystemTexts.h"
#include "device/screen/Widgets.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Layout.h"

namespace zezavedi::device::UpdateScreens {
namespace {

constexpr float BarHeight = 6;
constexpr float IconSize = 96;
constexpr float Spacing = 18;
constexpr float Margin = 48;
// On an overlay 400 dp wide the column gets 304, the width less both margins; on one of 800 it
// stops at 360.
constexpr float WidestColumn = 360;

Image& AddBar(SceneObject& column) {
    constexpr Shape Pill{.Radius = Shape::Round};
    SceneObject& track = column.AddChild("Progress");
    track.Add<Image>(Pill, Palette::Field);
    track.Add<LayoutElement>().SetFixed(AxisY, BarHeight);
    SceneObject& fill = track.AddChild("Fill");
    fill.Stretch();
    // Both anchors lie on the track's left edge, so a new bar has no width until Progress::Set
    // moves the right one.
    fill.SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    return fill.Add<Image>(Pill, Palette::Accent);
}

Progress ShowWholeScreen(std::string name, std::string_view textKey) {
    SceneObject& overlay = NewModalOverlay(std::move(name), OverlayLayer::Dialogs, Palette::Surface);
    // The status bar's white would not show on the page.
    SceneObject& band = overlay.AddChild("Band");
    band.Place(Anchor::Top, {}, {overlay.Size().x, PixelsToDp(Screen::Info().UnsafeEdges.Top)});
    band.Add<Image>(Palette::Accent);

    SceneObject& column = AddColumn(overlay, "Column", Spacing);
    column.Place(Anchor::Center, {}, {std::min(overlay.Size().x - 2 * Margin, WidestColumn), 0});
    // The column is placed with a height of 0; the fitter gives it the height of its content.
    column.Add<ContentFitter>();

    SceneObject& icon = column.AddChild("Icon");
    icon.Add<Image>(Sprite("icon")).SetMode(ImageMode::PreserveAspect);
    icon.Add<LayoutElement>().SetFixed(AxisY, IconSize);
    AddText(column, Application::Info().ProductName, TextRole::Title).SetAlignment(Anchor::Center);
    AddText(column, SystemText(textKey)).SetAlignment(Anchor::Center);
    return {overlay, AddBar(column)};
}

}  // namespace

void Progress::Set(float share) const {
    // The share is the right anchor as a fraction of the track: 0.25 fills a quarter. It isn't
    // clamped here, so callers keep it between 0 and 1.
    Bar->Object().SetAnchors(Anchor::BottomLeft, {share, 1});
}

void AskForConsent(Action accept, Action decline) {
    // Going back counts as declining. That action is used twice and therefore copied; moving it
    // into the button would leave nothing for OnBack. The accept action has one use and can be
    // moved.
    ShowDialog(
        {.Name = "UpdateConsent",
         .Shape = DialogShape::Sheet,
         .Title = SystemText("updateAvailable"),
         .Text = SystemText("updateQuestion"),
         .Buttons = {{SystemText("updateDecline"), decline}, {SystemText("updateAccept"), std::move(accept)}},
         .OnBack = decline});
}

Progress ShowDownload(sdk::AppUpdateType type) {
    // Only an immediate update takes the whole screen, under a modal overlay. Any other type shows
    // its bar in a notice.
    if (type == sdk::AppUpdateType::Immediate) {
        return ShowWholeScreen("UpdateDownload", "updateDownloading");
    }
    const Notice notice =
        OpenNotice("UpdateDownload", Application::Info().ProductName, SystemText("updateDownloading"));
    return {notice.Overlay, AddBar(notice.Column)};
}

Progress ShowInstallation() {
    return ShowWholeScreen("UpdateInstallation", "updateInstalling");
}

void ShowFailure() {
    // Returns no Progress, so the caller has nothing to keep or close.
    FlashNotice("UpdateFailure", Application::Info().ProductName, SystemText("updateFailed"));
}

}  // namespace zezavedi::device::UpdateScreens
