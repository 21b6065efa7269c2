/*
 * Builds the scene objects of the test ads: a panel for the banner and the rectangle, and a card
 * on a modal overlay for the interstitial and the rewarded ad. Small helpers add the badge and the
 * lines of text to either. Panels take their place from the caller's area, converted from pixels
 * to dp, whereas the card has a fixed size and buttons that carry the caller's actions.
 */
#include "device/mediation/TestAds.h"

#include <fmt/core.h>

#include "device/screen/Dialog.h"
#include "device/screen/Overlay.h"
#include "device/screen/Widgets.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"

namespace zezavedi::device {
namespace {

constexpr const char* Headline = "Test ad";
constexpr Color Night = Color::Hex(0x14171F);
constexpr Shape PanelShape{.Fill = Palette::Surface,
                           .FillBottom = Palette::Field,
                           .OutlineWidth = 1,
                           .Outline = Color::Hex(0xC9CEDA)};

constexpr float BannerPadding = 9;
constexpr Vec2 CardSize{300, 380};
constexpr float CardRadius = 26;
constexpr float CardPadding = 24;
constexpr float ButtonSpacing = 8;

/// A rounded square with the word "Ad".
void AddBadge(SceneObject& parent, Vec2 anchor, Vec2 position, float side) {
    SceneObject& badge = parent.AddChild("Badge");
    badge.Place(anchor, position, Vec2(side));
    // Corner and letters are in proportion to the side: 72 gives a radius of 18 and a font size of
    // 31.68.
    badge.Add<Image>(Shape{.Radius = side / 4}, Palette::Accent);
    SceneObject& word = badge.AddChild("Word");
    word.Stretch();
    word.Add<Label>("Ad", TextStyle{.FontSize = side * 0.44F, .Bold = true, .Wrap = false});
}

/// A line across the parent, `y` above its middle.
void AddLine(SceneObject& parent, std::string name, std::string text, float y, const TextStyle& style) {
    SceneObject& line = parent.AddChild(std::move(name));
    // Equal insets keep the line centred, so only its height remains to be set.
    line.Stretch({.Left = CardPadding, .Right = CardPadding});
    line.SetAnchoredPosition({0, y});
    // Bold also picks the colour: headlines get the full text colour, captions the muted one.
    line.Add<Label>(std::move(text), style, style.Bold ? Palette::Text : Palette::MutedText);
}

/// The badge, the headline and a caption, one under another around the point `y` above the middle.
void AddPoster(SceneObject& parent, std::string caption, float y) {
    // The offsets are relative to y: 36 puts the badge at 80, the headline at 12 and the caption
    // at -22.
    AddBadge(parent, Anchor::Center, {0, y + 44}, 72);
    AddLine(parent, "Headline", Headline, y - 24, {.FontSize = 28, .Bold = true});
    AddLine(parent, "Format", std::move(caption), y - 58, {.FontSize = 14});
}

SceneObject& AddPanel(SceneObject& overlay, const Rect& area) {
    // The area comes in pixels but the scene is laid out in dp; at three pixels per dp, 960 become
    // 320.
    const float dpPerPixel = PixelsToDp(1);
    SceneObject& panel = overlay.AddChild("TestAd");
    panel.Place(Anchor::BottomLeft, area.Min() * dpPerPixel, area.Size() * dpPerPixel);
    panel.Add<Image>(PanelShape).SetTouchable(true);
    return panel;
}

std::string FormatAndSize(std::string_view format, const SceneObject& panel) {
    // Read from the placed panel, so the numbers are in dp, rounded to whole ones.
    return fmt::format("{}, {:.0f} × {:.0f}", format, panel.Size().x, panel.Size().y);
}

/// The first button is also the back key's; the last is the suggested one.
SceneObject& OpenFullscreen(std::string name, std::string caption, const std::vector<DialogButton>& buttons) {
    SceneObject& overlay = NewModalOverlay(std::move(name), OverlayLayer::FullScreen, Night);
    // The list must not be empty, since its first button is taken here unchecked.
    Input::Capture(overlay, Closing(overlay, buttons.front().OnPress));

    SceneObject& card = overlay.AddChild("TestAd");
    card.Place(Anchor::Center, {}, CardSize);
    card.Add<Image>(Shape{.Radius = CardRadius}, Palette::Surface);
    AddPoster(card, std::move(caption), 36);

    SceneObject& row = AddRow(card, "Buttons", ButtonSpacing, Anchor::Bottom);
    row.Stretch(Insets::All(CardPadding));
    FillWithButtons(row, overlay, buttons);
    // Laid out last, when all the buttons are in the row.
    Layout::Rebuild(row);
    return overlay;
}

}  // namespace

SceneObject& OpenTestBanner(const Rect& area) {
    SceneObject& overlay = NewOverlay("BannerAd", OverlayLayer::Banners);
    SceneObject& panel = AddPanel(overlay, area);
    // The badge fills the height between the paddings: a panel 50 high gives a side of 32.
    AddBadge(panel, Anchor::Left, {BannerPadding, 0}, panel.Size().y - 2 * BannerPadding);
    AddLine(panel, "Headline", Headline, 8, {.FontSize = 16, .Bold = true});
    AddLine(panel, "Format", FormatAndSize("Banner", panel), -10, {.FontSize = 11});
    return overlay;
}

SceneObject& OpenTestRectangle(const Rect& area) {
    SceneObject& overlay = NewOverlay("MrecAd", OverlayLayer::Banners);
    SceneObject& panel = AddPanel(overlay, area);
    AddPoster(panel, FormatAndSize("Medium rectangle", panel), -4);
    return overlay;
}

SceneObject& OpenTestInterstitial(const Action& onClosed) {
    // A single button is first and last at once, so it also serves the back key.
    return OpenFullscreen("InterstitialAd", "Interstitial", {{"Close", onClosed}});
}

SceneObject& OpenTestRewarded(const Action& onFinished, const Action& onSkipped) {
    // The order matters: with "Finish" first, the back key would earn the reward.
    return OpenFullscreen("RewardedAd", "Finish it to earn the reward",
                          {{"Skip", onSkipped}, {"Finish", onFinished}});
}

}  // namespace zezavedi::device
