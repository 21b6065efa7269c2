// The look of the more-games strip.
#include "engagement/crosspromo/moregames/MoreGamesParts.h"
#include "engagement/crosspromo/moregames/UiMoreGamesIconsPanel.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Scrollbar.h"
#include "style/Controls.h"

namespace zezavedi::engagement {

using namespace style;

namespace {

/// Between the result's card and the place of the highest footer.
constexpr Vec2 StripSize{Sizes::DialogWidth, 208};
// The title's 44 and the icons' 138 take up 182 of the strip's height of 208, so the bar and its
// gap from the lower edge have to share the remaining 26. A change to one of these heights has to
// be made up for in the others.
constexpr Vec2 StripPosition{0, -352};
constexpr float TitleHeight = 44;
constexpr float IconHeight = 138;
constexpr float BarHeight = 5;

// The factory gets this function as its template for an icon. It fills in the button's references,
// which the button's own methods use later, while the texts and pictures stay empty here.
SceneObject& BuildIcon(SceneObject* parent) {
    constexpr float Margin = 9;
    constexpr float ShadowDrop = 4;
    SceneObject& object = AddBox(*parent, "Game", Centered(Vec2(IconHeight)));
    object.Add<Image>(Color::Clear());
    auto& game = object.Add<UiMoreGamesAppIconButton>();
    game.GameIconParent = AddBox(object, "Picture", Fill({.Left = Margin, .Right = Margin}));
    // The shadow is added before the icon, so it lies behind it. Its insets of 4 above and 5 below
    // add up to the icon's 0 and 9, which makes it just as tall as the icon but 4 lower.
    game.shadow =
        AddPicture(*game.GameIconParent, "Shadow", {},
                   Fill({.Top = ShadowDrop, .Bottom = Margin - ShadowDrop}), Color::Hex(0x000000, 0.35F));
    game.icon = AddPicture(*game.GameIconParent, "Icon", {}, Fill({.Bottom = Margin}));
    game.appName =
        AddLabel(object, "Name", {}, Fonts::Line, {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom});
    game.MinMaxFontSize = {14, 21};
    game.button = object.Add<Button>();
    game.button->SetTargetGraphic(game.icon.Get());
    return object;
}

ScrollView& AddRow(SceneObject& frame) {
    SceneObject& object = AddBox(frame, "Games", FromTop(TitleHeight, IconHeight, Sizes::Gap));
    SceneObject& content =
        AddBox(AddBox(object, "Viewport"), "Content", At(Anchor::Center, {}, {0, IconHeight}));
    content.Add<RowLayout>();
    // The content starts with no width. The fitter widens it to what the row of icons asks for and
    // leaves the height at that of an icon.
    content.Add<ContentFitter>(Fit::Preferred, Fit::Unconstrained);
    auto& view = object.Add<ScrollView>(content);
    view.Horizontal = true;
    view.Vertical = false;
    return view;
}

Scrollbar& AddBar(SceneObject& frame) {
    SceneObject& track = AddShape(frame, "Scrollbar", Shapes::Pill,
                                  FromBottom(Sizes::Gap, BarHeight, Sizes::Padding), Shapes::Row.Fill)
                             .Object();
    return track.Add<Scrollbar>(AxisX, AddShape(track, "Handle", Shapes::Pill, {}, Colors::Gold).Object());
}

// The panel looks up its helpers on its own object, so they all have to sit on the root. The
// visible part is a child of its own, which the animations can move or hide while the root and its
// components stay as they are.
void BuildStrip(int sortingOrder) {
    SceneObject& root = AddCanvas("MoreGames", sortingOrder).Object();
    root.Add<UiMoreGamesIconsPanel>();
    SceneObject& content = AddBox(root, "Strip", Centered(StripSize, StripPosition));
    SceneObject& frame = AddPanel(content, "Frame", {});
    AddLabel(frame, "Title", Caption::Key("CPMoreGames"), Fonts::Heading.Sized(24).Colored(Colors::Gold),
             FromTop(2, TitleHeight, Sizes::Padding));
    ScrollView& row = AddRow(frame);
    Scrollbar& bar = AddBar(frame);
    row.SetScrollbar(AxisX, bar);

    auto& factory = root.Add<UiMoreGamesIconsPanelFactory>();
    // The function is handed over without being called, so the strip holds no icons until the
    // factory makes them.
    factory.templateIconButton = BuildIcon;
    factory.scrollView = row;
    factory.frame = frame;
    factory.fontColor = Colors::Ivory;

    auto& animations = root.Add<UiMoreGamesIconsPanelAnimations>();
    animations.content = content;
    animations.hScroll = bar;
    // The row has no image of its own, so it gets a clear one here that can be switched along with
    // those of the frame and the bar.
    animations.toggleInteractionImages = {frame.Get<Image>(), bar.Object().Get<Image>(),
                                          row.Object().Add<Image>(Color::Clear())};

    // Replaces the default of None, with which a tap on a game that is not installed would do
    // nothing.
    root.Add<UiMoreGamesIconsPanelInitializer>().defaultOperationType = ClickOperationType::MiniStore;
}

}  // namespace

void AddMoreGamesStrip(int sortingOrder) {
    BuildWhole([sortingOrder] { BuildStrip(sortingOrder); });
}

}  // namespace zezavedi::engagement
