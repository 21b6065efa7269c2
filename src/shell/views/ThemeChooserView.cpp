// Builds the page in which a theme is chosen.
#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutGroups.h"
#include "shell/themes/LayoutVessra.h"
#include "shell/themes/ThemePopup.h"
#include "shell/views/Frames.h"
#include "shell/views/Views.h"

namespace zezavedi::game {

using namespace style;

namespace {

constexpr float CellHeight = 180;
constexpr float Columns = 3;
constexpr float CellSpacing = 16;

// Builds one entry of the grid. The chooser keeps this function as its template for theme views.
SceneObject& BuildThemeItem(SceneObject* parent) {
    constexpr float FrameWidth = 5;
    constexpr float Radius = 12;
    SceneObject& object = SceneObject::Create("ThemeItem", parent);
    object.Add<Image>(Color::Clear());
    auto& item = object.Add<ThemeItemView>();

    // The inset is 4, one less than the frame's width, so the frame overlaps the picture's rim and
    // no slit shows between them.
    item.themeInnerImage = AddPicture(object, "Thumbnail", {}, Fill(Insets::All(FrameWidth - 1)));
    item.themeInnerImage->SetMode(ImageMode::Cover);
    const auto frame = [&object](const char* name, Color color) -> Image& {
        return AddShape(
            object, name,
            {.Radius = Radius, .Fill = Color::Clear(), .OutlineWidth = FrameWidth, .Outline = color});
    };
    // Both frames have the same shape and place. The gold one is added later and covers the plain
    // one, which shows again when the gold one is hidden.
    frame("Frame", Buttons::Secondary.Top);
    item.isSelectedIcon = frame("ChosenFrame", Colors::Gold);
    item.isSelectedIcon2 = AddCheckBadge(object);

    item.themeButton = object.Add<Button>();
    // The object's own image is clear, so the button's tints would not show on it.
    item.themeButton->SetTargetGraphic(item.themeInnerImage.Get());
    OnClick(*item.themeButton);
    return object;
}

}  // namespace

ThemePopup& AddThemeChooser(SceneObject& canvas, LayoutVessra& layout) {
    // Hardly any darkening here: the player is choosing what lies behind.
    SceneObject& root = AddBox(canvas, "ThemeChooser");
    // Switched off first, so that the chooser is put together unseen and has its fields before it
    // is shown.
    root.SetActive(false);
    AddBackdrop(root).SetAlpha(0.15F);
    const float width = std::min(Sizes::DialogWidth, canvas.Size().x - Sizes::Padding);
    // Rounded down so that three cells and two spaces fit. With 640 between the paddings, (640 -
    // 32) / 3 gives 202, and the row takes 638.
    const float cellWidth = std::floor((width - 2 * Sizes::Padding - (Columns - 1) * CellSpacing) / Columns);
    SceneObject& card = AddPanel(root, "Card", Centered({width, 532}, {0, -24}));
    AddTitle(card, StringIds::Theme);

    auto& chooser = root.Add<ThemePopup>();
    chooser.layoutVessra = layout;
    chooser.themeViewTemplate = BuildThemeItem;
    chooser.closeButton = AddCloseButton(card);
    OnClick(*chooser.closeButton);
    chooser.parentOfThemeViews = AddBox(card, "Themes", Fill({.Top = Sizes::HeaderHeight}));
    chooser.parentOfThemeViews->Add<GridLayout>(GridSettings{
        .CellSize = {cellWidth, CellHeight}, .Spacing = Vec2(CellSpacing), .Alignment = Anchor::Center});
    return chooser;
}

}  // namespace zezavedi::game
