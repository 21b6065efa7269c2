/*
 * Builds a full page of widgets out of plain scene objects for the widget tests to operate. The
 * Add helpers stack on one another: AddBox makes a rounded background with a fixed height, AddText
 * lays a label over it, and the rest put a widget on top and return it. The constructor calls them
 * from top to bottom inside one column and keeps references to the parts that tests need. Object
 * names matter, since tests find widgets by name or by paths such as Choice/Text.
 */
#include "engine/ui/WidgetGallery.h"

#include <fmt/format.h>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ImmediateBoxes.h"
#include "engine/runtime/Screen.h"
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
constexpr float ProgressHeight = 24;
constexpr float ProgressShare = 0.6F;
// The link values are what LinkCatcher records. The blink tag is unknown on purpose and must show
// up as ordinary text.
constexpr const char* TermsText =
    "Read the <link=rules><u>rules</u></link> and the "
    "<link=terms><color=#1F6B4A><b>terms</b></color></link>, "
    "then <i>play</i> <size=+8>well</size>. <blink>Tags</blink> that nobody knows stay.";

// Settings for a row or column that stretches its children across its width. Height is controlled
// but not force-expanded, so boxes keep the height that AddBox fixes.
constexpr LineSettings Filling(float padding, float spacing) {
    return {.Padding = Insets::All(padding),
            .Spacing = spacing,
            .ControlWidth = true,
            .ControlHeight = true,
            .ForceExpandWidth = true};
}

// The fixed height is given as a layout element, because the surrounding column sets the real
// size. Inside the grid of AddModes the cell size applies instead.
SceneObject& AddBox(SceneObject& parent, std::string name, float height = RowHeight, Color color = Paper) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.Add<Image>(Shape{.Radius = 16}, color);
    box.Add<LayoutElement>().SetFixed(AxisY, height);
    return box;
}

// The label covers its whole parent and is named Text, a name that lookups by path depend on.
Label& AddText(SceneObject& parent, std::string text, Color color = Ink) {
    SceneObject& object = parent.AddChild("Text");
    object.Stretch();
    return object.Add<Label>(std::move(text), TextStyle{.FontSize = 44}, color);
}

// The box is named after its caption, so a button can be found by either.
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
    // The toggle shows and hides this object along with its state.
    toggle.SetMark(&mark);
    return toggle;
}

ToggleGroup& AddModes(SceneObject& parent) {
    SceneObject& grid = parent.AddChild("Modes");
    // Three cells of 320 and two gaps of 20 need a width of 1000 to stay in one row.
    grid.Add<GridLayout>(GridSettings{.CellSize = {320, RowHeight}, .Spacing = Vec2(20)});
    // The group lives on the same object that holds its toggles, so it goes away together with
    // them.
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
    // Cuts off text that runs past the area while the field scrolls to keep its caret in view.
    area.Add<ClipMask>();
    Label& placeholder = AddText(area, "Your " + name, Ink.WithAlpha(0.4F));
    // The hint starts where typed text will: halfway up for a single line, at the top for several.
    placeholder.SetAlignment(mode == LineMode::Single ? Anchor::Left : Anchor::TopLeft);
    return box.Add<TextField>(AddText(area, ""), &placeholder.Object(), mode);
}

Dropdown& AddDropdown(SceneObject& parent) {
    SceneObject& box = AddBox(parent, "Choice");
    // The label starts empty and is filled with the text of the chosen option.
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
    // Leaves 40 free on the right for the scrollbar.
    viewport.Stretch({.Right = 40});
    SceneObject& content = viewport.AddChild("Content");
    content.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    // With the pivot at the top, the content grows downwards when the fitter changes its height.
    // Thirty rows of 100, 29 gaps of 10 and the padding of 20 make 3310, far more than the 600 of
    // the box.
    content.SetPivot(Anchor::Top);
    content.Add<ColumnLayout>(Filling(10, 10));
    content.Add<ContentFitter>();
    for (int row = 0; row < WidgetGallery::RowCount; ++row) {
        AddButton(content, fmt::format("Row {}", row), Color::Hex(0xDCE8DF));
    }

    SceneObject& track = box.AddChild("Scrollbar");
    track.SetAnchors(Anchor::BottomRight, Anchor::TopRight);
    // Measured from the right edge, this gives a track 24 wide, with a margin of 10 to the right,
    // above and below.
    track.SetOffsets({-34, 10}, {-10, -10});
    track.Add<Image>(Shape{.Radius = Shape::Round}, Ink.WithAlpha(0.15F));
    SceneObject& handle = track.AddChild("Handle");
    handle.Add<Image>(Shape{.Radius = Shape::Round}, Felt);

    auto& view = box.Add<ScrollView>(content);
    view.SetScrollbar(AxisY, track.Add<Scrollbar>(AxisY, handle));
    return view;
}

Image& AddProgress(SceneObject& parent) {
    SceneObject& track = AddBox(parent, "Progress", ProgressHeight, Ink.WithAlpha(0.2F));
    SceneObject& bar = track.AddChild("Bar");
    bar.Stretch();
    auto& fill = bar.Add<Image>(Gold);
    fill.SetFillAmount(ProgressShare);
    return fill;
}

Label& AddTerms(SceneObject& parent) {
    SceneObject& box = AddBox(parent, "Terms", 2 * RowHeight);
    SceneObject& text = box.AddChild("Text");
    text.Stretch(Insets::All(20));
    auto& label = text.Add<Label>(TermsText, TextStyle{.FontSize = 40, .Rich = true}, Ink);
    label.SetWrap(true);
    label.SetAutoSize(24, 40);
    label.SetAlignment(Anchor::TopLeft);
    // Lets pointer events reach the label, which the LinkCatcher on the same object relies on.
    label.SetTouchable(true);
    return label;
}

/// A box drawn afresh in every frame over everything else, as a debugging aid would be.
class Badge : public Component {
    void Update() override {
        // The place is worked out again in every frame, so the badge stays 20 from the right edge
        // when the window changes its size.
        ImmediateBoxes::Draw({.Area = {Screen::Size().x - 260.0F, 20, 240, 60},
                              .Fill = Ink.WithAlpha(0.8F),
                              .Text = "Gallery",
                              .FontSize = 36});
    }
};

}  // namespace

// The object must carry a Label. The event comes in screen coordinates while LinkAt expects the
// label's own, hence the conversion. A click beside the links yields no value and is dropped.
void LinkCatcher::OnPointerClick(const PointerEvent& event) {
    if (const auto link = Object().Get<Label>()->LinkAt(ScreenToLocal(Object(), event.Position))) {
        Clicked.push_back(*link);
    }
}

WidgetGallery::WidgetGallery() {
    BuildWhole([this] {
        // The page comes first because everything below is added to it, and the order of the calls
        // is the order down the column.
        Page = Canvas::Create("Gallery").Object().AddChild("Page");
        Page->Stretch();
        Page->Add<Image>(Felt);
        Page->Add<ColumnLayout>(Filling(40, 30));
        // Sits on the page itself, so switching it off blocks all the widgets at once.
        Group = Page->Add<CanvasGroup>();
        Page->Add<Badge>();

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
        AddProgress(*Page);
        Terms = AddTerms(*Page);
        // Needs Terms to be set, since the catcher goes on the label's own object.
        Links = Terms->Object().Add<LinkCatcher>();
    });
}

}  // namespace zezavedi::test
