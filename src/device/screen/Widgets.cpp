/*
 * Assembles the phone's widgets out of scene objects and engine components. Each function adds a
 * child to the given parent, hangs components on it and returns the part that a caller goes on
 * with: the object for a container, the component for a text, a button or a field. The labels all
 * come from AddLabel, and the widgets share one set of sizes.
 */
#include "device/screen/Widgets.h"

#include "engine/graphics/ClipMask.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace zezavedi::device {
namespace {

constexpr float TitleSize = 21;
constexpr float BodySize = 15;
constexpr float CaptionSize = 12;
constexpr float LineHeight = BodySize * 1.25F;

constexpr float ButtonHeight = 42;
constexpr float ButtonPadding = 18;
constexpr float SmallestButtonText = 9;
constexpr float FieldRadius = 10;
constexpr float FieldPadding = 14;

Label& AddLabel(SceneObject& parent, std::string name, std::string text, const TextStyle& style,
                Color color) {
    // The label fills its parent unless the caller stretches it again with a margin, as AddButton
    // does.
    SceneObject& object = parent.AddChild(std::move(name));
    object.Stretch();
    return object.Add<Label>(std::move(text), style, color);
}

}  // namespace

SceneObject& AddColumn(SceneObject& parent, std::string name, float spacing, Insets padding) {
    SceneObject& column = parent.AddChild(std::move(name));
    column.Add<ColumnLayout>(LineSettings{.Padding = padding,
                                          .Spacing = spacing,
                                          .ControlWidth = true,
                                          .ControlHeight = true,
                                          .ForceExpandWidth = true});
    return column;
}

SceneObject& AddRow(SceneObject& parent, std::string name, float spacing, Vec2 alignment) {
    SceneObject& row = parent.AddChild(std::move(name));
    row.Add<RowLayout>(LineSettings{
        .Spacing = spacing, .Alignment = alignment, .ControlWidth = true, .ControlHeight = true});
    return row;
}

SceneObject& AddScrollingColumn(SceneObject& viewport, float spacing, Insets padding) {
    SceneObject& column = AddColumn(viewport, "Content", spacing, padding);
    // Tied to both upper corners, the column takes the viewport's width, and with its pivot at the
    // top it grows downwards as content is added.
    column.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    column.SetPivot(Anchor::Top);
    column.Add<ContentFitter>();
    viewport.Add<Image>(Color::Clear());
    viewport.Add<ScrollView>(column).Ends = Overscroll::Clamped;
    return column;
}

Label& AddText(SceneObject& parent, std::string text, TextRole role) {
    const bool isTitle = role == TextRole::Title;
    // Matters for Body and Caption alone, which get 15 and 12. A title takes 21 and the darker
    // colour instead.
    const float smallSize = role == TextRole::Body ? BodySize : CaptionSize;
    return AddLabel(parent, isTitle ? "Title" : "Text", std::move(text),
                    {.FontSize = isTitle ? TitleSize : smallSize, .Alignment = Anchor::TopLeft},
                    isTitle ? Palette::Text : Palette::MutedText);
}

Button& AddButton(SceneObject& parent, const std::string& caption, ButtonLook look, Action onClick) {
    const bool filled = look == ButtonLook::Filled;
    SceneObject& object = parent.AddChild(caption);
    object.Add<Image>(Shape{.Radius = Shape::Round}, filled ? Palette::Accent : Palette::Surface);

    const TextStyle style{
        .FontSize = BodySize, .Bold = true, .Wrap = false, .MinFontSize = SmallestButtonText};
    Label& label = AddLabel(object, "Caption", caption, style, filled ? Color::White() : Palette::Accent);
    label.Object().Stretch({.Left = ButtonPadding / 2, .Right = ButtonPadding / 2});

    auto& wishes = object.Add<LayoutElement>();
    // The wish leaves 18 dp on each side, while the label's own inset is only 9. A caption 60 wide
    // asks for 96, and still has its full width until the button is squeezed below 78.
    wishes.SetPreferred(AxisX, label.PreferredWidth() + 2 * ButtonPadding);
    wishes.SetFixed(AxisY, ButtonHeight);

    auto& button = object.Add<Button>();
    // An empty action is not subscribed, so a press finds nothing to call.
    if (onClick) {
        button.Clicked.Add(button, std::move(onClick));
    }
    return button;
}

TextField& AddTextField(SceneObject& parent, std::string hint, int lines) {
    SceneObject& object = parent.AddChild("TextField");
    object.Add<Image>(Shape{.Radius = FieldRadius}, Palette::Field);
    // One line takes 18.75 + 28 = 46.75 dp, three take 56.25 + 28 = 84.25.
    object.Add<LayoutElement>().SetFixed(AxisY, static_cast<float>(lines) * LineHeight + 2 * FieldPadding);

    SceneObject& area = object.AddChild("TextArea");
    area.Stretch(Insets::All(FieldPadding));
    area.Add<ClipMask>();
    const bool several = lines > 1;
    const TextStyle style{
        .FontSize = BodySize, .Alignment = several ? Anchor::TopLeft : Anchor::Left, .Wrap = several};
    // Hint and text share the area and the style, so that typed letters stand just where the hint
    // stood.
    Label& placeholder = AddLabel(area, "Hint", std::move(hint), style, Palette::Hint);
    Label& text = AddLabel(area, "Text", "", style, Palette::Text);
    return object.Add<TextField>(text, &placeholder.Object(),
                                 several ? LineMode::Multiple : LineMode::Single);
}

}  // namespace zezavedi::device
