// The look of the mini store.
#include "engagement/crosspromo/ministore/MiniStoreParts.h"
#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanel.h"
#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanelLayout.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/ui/LayoutGroups.h"
#include "style/Controls.h"

namespace zezavedi::engagement {

using namespace style;

namespace {

// Serves as the factory's template, so it runs once for each button. The column takes its heights
// from the two layout elements, which stay unset until the layout calls ChangeTextSize.
SceneObject& BuildIcon(SceneObject* parent) {
    constexpr float Margin = 0.06F;
    SceneObject& object = AddBox(*parent, "Game", Centered({}));
    object.Add<Image>(Color::Clear());
    object.Add<ColumnLayout>(
        LineSettings{.ControlWidth = true, .ControlHeight = true, .ForceExpandWidth = true});
    auto& game = object.Add<UiMiniStoreAppIconButton>();
    SceneObject& picture = AddBox(object, "Picture");
    game.LEIcon = picture.Add<LayoutElement>();
    // The margin leaves the icon 88% of the picture box on each axis. ChangeTextSize later scales
    // it by 1.1, to about 97%, so it still fits.
    game.icon = AddPicture(picture, "Icon", {}, {.AnchorMin = Vec2(Margin), .AnchorMax = Vec2(1 - Margin)});
    game.appName = AddLabel(object, "Name", {}, Fonts::Line.Sized(21));
    game.LEText = game.appName->Object().Add<LayoutElement>();
    game.button = object.Add<Button>();
    game.button->SetTargetGraphic(game.icon.Get());
    return object;
}

/// A card around the icons' area, whatever size the layout gives that.
SceneObject& AddFrame(SceneObject& area, UiMiniStoreIconsPanel& panel, Ref<SceneObject>& tapToClose) {
    // Negative insets make the frame reach out past the area on every side, and at the top by the
    // header's height as well.
    constexpr float Margin = -Sizes::Gap;
    SceneObject& frame =
        AddPanel(area, "Frame", Fill({Margin, Margin, Margin - Sizes::HeaderHeight, Margin}));
    // The frame is a child of the grid it surrounds. Without this the grid would lay it out as one
    // more cell.
    frame.Add<LayoutElement>().SetIgnored(true);
    AddTitle(frame, Caption::Key("CPMoreGames"));
    // The panel subscribes to these buttons once, in OnAwake, so a button added after that would
    // not close the store.
    panel.closeButtons.emplace_back(AddCloseButton(frame));

    // The box gets no size here. The layout sets it from TapToClose whenever it applies a rule,
    // which is why the caller's reference is filled.
    tapToClose = AddBox(frame, "TapToClose", {Anchor::Bottom, Anchor::Bottom, Anchor::Top});
    tapToClose->Add<Image>(Color::Clear());
    panel.closeButtons.emplace_back(tapToClose->Add<Button>());
    SceneObject& pill =
        AddShape(*tapToClose, "Pill", Shapes::Pill, Centered({360, 56}), Colors::Night).Object();
    AddLabel(pill, "Label", Caption::Key("CPTapToClose"), Fonts::Line.Sized(22).Colored(Colors::Muted),
             Fill({.Left = Sizes::Gap, .Right = Sizes::Gap}));
    return frame;
}

PushButton& AddArrow(SceneObject& frame, std::string name) {
    // Half of what the header leaves over, so the button sits in the middle of the header's
    // height.
    constexpr float Margin = (Sizes::HeaderHeight - Sizes::CloseButton) / 2;
    return AddIconButton(frame, std::move(name), Icons::Expand,
                         At(Anchor::TopLeft, {Margin, -Margin}, Vec2(Sizes::CloseButton)));
}

// The frame goes under the grid and not under the container, so that it grows with the grid when
// ShowRows resizes it.
void AddGrid(SceneObject& view, UiMiniStoreIconsPanel& panel, UiMiniStoreIconsPanelLayout& layout) {
    layout.container = AddBox(view, "Container");
    SceneObject& grid = AddBox(*layout.container, "Grid", Centered({}));
    layout.gridLayoutGroup = grid.Add<GridLayout>();
    SceneObject& frame = AddFrame(grid, panel, layout.tapToClose);

    PushButton& expand = AddArrow(frame, "Expand");
    expand.Clicked.Add(layout, [&layout] { layout.ExpandLandscape(); });
    layout.expandArrow = expand.Object();
    // Has the same place and icon as the other arrow, turned by half a circle. The layout
    // therefore never shows both at once.
    PushButton& shrink = AddArrow(frame, "Shrink");
    shrink.Face().FindChild("Icon")->SetLocalRotation(180);
    shrink.Clicked.Add(layout, [&layout] { layout.ShrinkLandscape(); });
    layout.shrinkArrow = shrink.Object();
}

void AddList(SceneObject& view, UiMiniStoreIconsPanel& panel, UiMiniStoreIconsPanelLayout& layout) {
    SceneObject& list = AddBox(view, "List", Centered({}));
    AddFrame(list, panel, layout.tapToCloseLandscape);
    SceneObject& row =
        AddBox(AddBox(list, "Viewport"), "Row", {Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left});
    layout.horizontalLayoutGroup = row.Add<RowLayout>();
    // The row becomes as wide as its icons need, which gives the view something to scroll. Its
    // height is left to the anchors, which span the viewport.
    row.Add<ContentFitter>(Fit::Preferred, Fit::Unconstrained);
    layout.contentLandscape = list.Add<ScrollView>(row);
    layout.contentLandscape->Horizontal = true;
    layout.contentLandscape->Vertical = false;
}

// The components go on one object because they look each other up there. The grid and the list
// must be built before the factory and the animations are wired, since both take their objects
// from the layout's references.
void BuildStore(bool useExpandMethod) {
    SceneObject& root = AddCanvas("MiniStore", Layers::Services).Object();
    auto& panel = root.Add<UiMiniStoreIconsPanel>();
    auto& layout = root.Add<UiMiniStoreIconsPanelLayout>();
    auto& animations = root.Add<UiMiniStoreIconsPanelAnimations>();
    auto& factory = root.Add<UiMiniStoreIconsPanelFactory>();
    root.Add<UiMiniStoreIconsPanelInitializer>();

    SceneObject& view = AddBox(root, "View");
    panel.input = view.Add<CanvasGroup>();
    animations.background = AddBackdrop(view).Object();
    AddGrid(view, panel, layout);
    AddList(view, panel, layout);

    factory.templateIconButton = BuildIcon;
    factory.content = layout.gridLayoutGroup->Object();
    factory.contentLandscape = layout.horizontalLayoutGroup->Object();
    factory.useExpandMethod = useExpandMethod;
    // The order matters: PlayClose reports the end of the closing from the tween of the last part,
    // here the list.
    animations.scaledParts = {layout.container, factory.content, layout.contentLandscape->Object()};
}

}  // namespace

void AddMiniStore(bool useExpandMethod) {
    BuildWhole([useExpandMethod] { BuildStore(useExpandMethod); });
}

}  // namespace zezavedi::engagement
