#include "engine/ui/WidgetGallery.h"

#include <fmt/format.h>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Scrollbar.h"

namespace zezavedi::test {
namespace {

constexpr Color Paper = Color::Hex(0xF6F1E7);
constexpr Color Ink = Color::Hex(0x22302A);
constexpr Color Felt = Color::Hex(0x1F6B4A);
constexpr Color Gold = Color::Hex(0xF2B632);
constexpr float RowHeight = 100;

constexpr LineSettings Filling(float padding, float spacing) {
    return {.Padding = Insets::All(padding),
            .Spacing = spacing,
            .ControlWidth = true,
            .ControlHeight = true,
            .ForceExpandWidth = true};
}

SceneObject& AddBox(SceneObject& parent, std::string name, float height = RowHeight, Color color = Paper) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.Add<Image>(Shape{.Radius = 16}, color);
    box.Add<LayoutElement>().SetFixed(AxisY, height);
    return box;
}

Label& AddText(SceneObject& parent, std::string text, Color color = Ink) {
    SceneObject& object = parent.AddChild("Text");
    object.Stretch();
    return object.Add<Label>(std::move(text), TextStyle{.FontSize = 44}, color);
}

Button& AddButton(SceneObject& parent, const std::string& text, Color color) {
    SceneObject& box = AddBox(parent, text, RowHeight, color);
    AddText(box, text);
    return box.Add<Button>();
}

Toggle& AddToggle(SceneObject& parent, const std::string& text) {
    SceneObject& box = AddBox(parent, text);
    AddText(box, text);
    SceneObject& mark = box.AddChild("Mark");
    mark.Place(Anchor::Left, {24, 0}, Vec2(40));
    mark.Add<Image>(Shape{.Radius = Shape::Round}, Felt);
    auto& toggle = box.Add<Toggle>();
    toggle.SetMark(&mark);
    return toggle;
}

ToggleGroup& AddModes(SceneObject& parent) {
    SceneObject& grid = parent.AddChild("Modes");
    grid.Add<GridLayout>(GridSettings{.CellSize = {320, RowHeight}, .Spacing = Vec2(20)});
    auto& group = grid.Add<ToggleGroup>();
    for (const char* mode : {"Fives", "Draw", "Block"}) {
        AddToggle(grid, mode).SetGroup(&group);
    }
    return group;
}

TextField& AddField(SceneObject& parent, const std::string& name, float height, LineMode mode) {
    SceneObject& box = AddBox(parent, name, height);
    SceneObject& area = box.AddChild("Area");
    area.Stretch(Insets::All(20));
    area.Add<ClipMask>();
    Label& placeholder = AddText(area, "Your " + name, Ink.WithAlpha(0.4F));
    placeholder.SetAlignment(mode == LineMode::Single ? Anchor::Left : Anchor::TopLeft);
    return box.Add<TextField>(AddText(area, ""), &placeholder.Object(), mode);
}

Dropdown& AddDropdown(SceneObject& parent) {
    SceneObject& box = AddBox(parent, "Choice");
    auto& dropdown = box.Add<Dropdown>(AddText(box, ""));
    std::vector<std::string> options;
    for (int option = 0; option < WidgetGallery::OptionCount; ++option) {
        options.push_back(fmt::format("Option {}", option));
    }
    dropdown.SetOptions(options);
    return dropdown;
}

ScrollView& AddList(SceneObject& parent) {
    SceneObject& box = AddBox(parent, "List", 600);
    SceneObject& viewport = box.AddChild("Viewport");
    viewport.Stretch({.Right = 40});
    SceneObject& content = viewport.AddChild("Content");
    content.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    content.SetPivot(Anchor::Top);
    content.Add<ColumnLayout>(Filling(10, 10));
    content.Add<ContentFitter>();
    for (int row = 0; row < WidgetGallery::RowCount; ++row) {
        AddButton(content, fmt::format("Row {}", row), Color::Hex(0xDCE8DF));
    }

    SceneObject& track = box.AddChild("Scrollbar");
    track.SetAnchors(Anchor::BottomRight, Anchor::TopRight);
    track.SetOffsets({-34, 10}, {-10, -10});
    track.Add<Image>(Shape{.Radius = Shape::Round}, Ink.WithAlpha(0.15F));
    SceneObject& handle = track.AddChild("Handle");
    handle.Add<Image>(Shape{.Radius = Shape::Round}, Felt);

    auto& view = box.Add<ScrollView>(content);
    view.SetScrollbar(AxisY, track.Add<Scrollbar>(AxisY, handle));
    return view;
}

}  // namespace

WidgetGallery::WidgetGallery() {
    BuildWhole([this] {
        Page = Canvas::Create("Gallery").Object().AddChild("Page");
        Page->Stretch();
        Page->Add<Image>(Felt);
        Page->Add<ColumnLayout>(Filling(40, 30));

        SceneObject& buttons = Page->AddChild("Buttons");
        buttons.Add<RowLayout>(Filling(0, 20));
        Play = AddButton(buttons, "Play", Gold);
        AddButton(buttons, "Locked", Gold).SetInteractable(false);
        Sound = AddToggle(*Page, "Sound");
        Modes = AddModes(*Page);
        Name = AddField(*Page, "Name", RowHeight, LineMode::Single);
        Message = AddField(*Page, "Message", 220, LineMode::Multiple);
        Choice = AddDropdown(*Page);
        List = AddList(*Page);
    });
}

}  // namespace zezavedi::test
