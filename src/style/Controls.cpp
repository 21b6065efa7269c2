/*
 * Builds the controls that a player presses, switches, scrolls or types in, from nested scene
 * objects that carry images, labels and components. The push buttons share one body, in which a
 * face drops onto a fixed edge while it is held; the text, icon and close buttons just put content
 * on that face. Rows, switches and choices share a translucent body that shows its state by its
 * opacity. A switch's knob is a component of its own that follows the toggle's state frame by
 * frame, so code that flips the toggle need not tell it.
 */
#include "style/Controls.h"

#include <algorithm>

#include "engine/graphics/ClipMask.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Scrollbar.h"

namespace zezavedi::style {
namespace {

constexpr float RowPadding = 22;
constexpr Vec2 SwitchSize{80, 44};
constexpr float KnobDiameter = 36;
constexpr float ScrollbarWidth = 6;

/// Tints darken, which does not show on a translucent row; so such a control changes its opacity instead.
constexpr TintSet TranslucentTints{.Normal = Color::White().WithAlpha(0.45F),
                                   .Hovered = Color::White().WithAlpha(0.65F),
                                   .Pressed = Color::White(),
                                   .Disabled = Color::White().WithAlpha(0.45F)};

/// Slides to the side that its toggle's state asks for, and colours the track on the way.
class SwitchKnob final : public Component {
public:
    SwitchKnob(Toggle& toggle, Image& track) : _toggle(toggle), _track(track) {}

private:
    static constexpr float TravelSeconds = 0.12F;

    // Jumps straight to the toggle's state, so a switch that has just appeared does not slide.
    void OnEnable() override { Show(Goal()); }

    void LateUpdate() override {
        if (_share != Goal()) {
            // A full slide takes `TravelSeconds`. Unscaled time keeps the knob moving while the
            // game's time is stopped.
            const float step = Time::UnscaledDelta() / TravelSeconds;
            // Moves towards the goal by at most one step and lands on it exactly, which lets the
            // comparison above end the slide. With frames of 0.03 seconds the step is 0.25, and
            // the share goes 0.25, 0.5, 0.75, 1.
            Show(std::clamp(Goal(), _share - step, _share + step));
        }
    }

    float Goal() const { return _toggle->IsOn() ? 1 : 0; }

    void Show(float share) {
        _share = share;
        // The track's width less its height is the way to travel: 80 - 44 = 36, so the knob's
        // centre runs from -18 to 18. With a diameter of 36 it stops 4 short of the track's end,
        // the same margin as above and below it.
        Object().SetAnchoredPosition({(share - 0.5F) * (SwitchSize.x - SwitchSize.y), 0});
        _track->SetColor(Mix(Colors::Night, Colors::Positive, share));
    }

    Ref<Toggle> _toggle;
    Ref<Image> _track;
    float _share = 0;
};

template <class Control>
Control& AddTranslucent(SceneObject& parent, std::string name, const Placement& placement) {
    Shape pressed = Shapes::Row;
    // The tint multiplies the fill, so the fill is raised here to let the normal tint bring it
    // back to the row's own opacity. A row of 0.18 is stored as 0.4: it shows as 0.18 at rest,
    // 0.26 when hovered and 0.4 when pressed. The row's opacity must not exceed 0.45, or the
    // stored value would pass 1.
    pressed.Fill.A /= TranslucentTints.Normal.A;
    SceneObject& object = AddBox(parent, std::move(name), placement);
    object.Add<Image>(pressed);
    auto& control = object.Add<Control>();
    control.SetTints(TranslucentTints);
    return control;
}

// Without an icon the label moves left into its place. `accessoryWidth` is what the caller puts at
// the right end, an arrow or a switch, and the label stops one gap before it.
void AddRowContent(SceneObject& row, std::string_view icon, const Caption& caption, float accessoryWidth) {
    float left = RowPadding;
    if (!icon.empty()) {
        AddPicture(row, "Icon", icon, At(Anchor::Left, {left, 0}, Vec2(Sizes::Icon)), Colors::Gold);
        left += Sizes::Icon + RowPadding;
    }
    AddLabel(row, "Label", caption, Fonts::Body.Aligned(Anchor::Left),
             Fill({left, RowPadding + accessoryWidth + Sizes::Gap, Sizes::Gap, Sizes::Gap}));
}

}  // namespace

// A button switched off while it is held may get no release, so the face is raised here.
void PushButton::OnDisable() {
    Button::OnDisable();
    Sink(false);
}

// A button that accepts no input stays up.
void PushButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    Sink(AcceptsInput());
}

void PushButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    Sink(false);
}

// A press that slid off the button and comes back sinks the face again.
void PushButton::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    Sink(IsPressed() && AcceptsInput());
}

void PushButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    Sink(false);
}

// The move is relative, so it may happen only when the state changes. After a press that slides
// off, both the exit and the release ask for a raised face; without the check the second would
// lift it one depth too far. The state is stored even if the face is already gone.
void PushButton::Sink(bool sunk) {
    if (std::exchange(_sunk, sunk) != sunk && _face) {
        const float rise = sunk ? -Sizes::ButtonDepth : Sizes::ButtonDepth;
        _face->SetAnchoredPosition(_face->AnchoredPosition() + Vec2(0, rise));
    }
}

PushButton& AddPushButton(SceneObject& parent, std::string name, const ButtonLook& look,
                          const Placement& placement) {
    SceneObject& object = AddBox(parent, std::move(name), placement);
    object.Add<Image>(Color::Clear());
    // The edge leaves out `ButtonDepth` at the top and the face leaves out as much at the bottom.
    // Both are thus equally high, and a sunken face covers the edge exactly.
    AddShape(object, "Edge",
             {.Radius = Buttons::Radius,
              .Fill = look.Edge,
              .DropShadow = {Color::Hex(0x000000, 0.3F), {0, -3}, 5}},
             Fill({.Top = Sizes::ButtonDepth}));
    Image& face = AddShape(object, "Face",
                           {.Radius = Buttons::Radius,
                            .Fill = look.Top,
                            .FillBottom = look.Bottom,
                            .OutlineWidth = 1.5F,
                            .Outline = Mix(look.Top, Color::White(), 0.18F)},
                           Fill({.Bottom = Sizes::ButtonDepth}));
    auto& button = object.Add<PushButton>(face.Object());
    button.SetTargetGraphic(&face);
    return button;
}

PushButton& AddButton(SceneObject& parent, std::string name, const Caption& caption, const ButtonLook& look,
                      const Placement& placement) {
    PushButton& button = AddPushButton(parent, std::move(name), look, placement);
    AddLabel(button.Face(), "Label", caption, Fonts::Heading.Colored(look.Content),
             Fill({.Left = Sizes::Gap, .Right = Sizes::Gap}));
    return button;
}

PushButton& AddIconButton(SceneObject& parent, std::string name, std::string_view icon,
                          const Placement& placement, const ButtonLook& look) {
    constexpr float Margin = 0.19F;
    PushButton& button = AddPushButton(parent, std::move(name), look, placement);
    // Set by anchors and not by a size, so the icon takes 1 - 2 * 0.19 = 0.62 of the face both
    // ways, whatever the button's size.
    AddPicture(button.Face(), "Icon", icon, {.AnchorMin = Vec2(Margin), .AnchorMax = Vec2(1 - Margin)},
               look.Content);
    return button;
}

PushButton& AddCloseButton(SceneObject& panel) {
    // Centres the button in the header's height and keeps the same distance from the right edge.
    constexpr float Margin = (Sizes::HeaderHeight - Sizes::CloseButton) / 2;
    return AddIconButton(panel, "Close", Icons::Close,
                         At(Anchor::TopRight, Vec2(-Margin), Vec2(Sizes::CloseButton)));
}

Button& AddTextButton(SceneObject& parent, std::string name, const Caption& caption,
                      const Placement& placement, const Font& font) {
    Label& label = AddLabel(parent, std::move(name), caption, font, placement);
    // The label is the sole graphic here, so it has to take the touches for the button.
    label.SetTouchable(true);
    return label.Object().Add<Button>();
}

Button& AddRowButton(SceneObject& parent, std::string name, std::string_view icon, const Caption& caption,
                     const Placement& placement) {
    constexpr float ArrowSize = 28;
    auto& button = AddTranslucent<Button>(parent, std::move(name), placement);
    AddRowContent(button.Object(), icon, caption, ArrowSize);
    AddPicture(button.Object(), "Arrow", Icons::Next, At(Anchor::Right, {-RowPadding, 0}, Vec2(ArrowSize)),
               Colors::Muted);
    return button;
}

Toggle& AddSwitch(SceneObject& parent, std::string name, std::string_view icon, const Caption& caption,
                  const Placement& placement) {
    auto& toggle = AddTranslucent<Toggle>(parent, std::move(name), placement);
    AddRowContent(toggle.Object(), icon, caption, SwitchSize.x);
    Image& track =
        AddShape(toggle.Object(), "Track", Shapes::Pill, At(Anchor::Right, {-RowPadding, 0}, SwitchSize));
    AddShape(track.Object(), "Knob", Shapes::Pill, Centered(Vec2(KnobDiameter)), Colors::Ivory)
        .Object()
        .Add<SwitchKnob>(toggle, track);
    return toggle;
}

Toggle& AddChoice(SceneObject& parent, std::string name, const Caption& caption, ToggleGroup& group,
                  const Placement& placement) {
    auto& toggle = AddTranslucent<Toggle>(parent, std::move(name), placement);
    SceneObject& mark = AddShape(toggle.Object(), "Chosen", Shapes::Chosen).Object();
    AddCheckBadge(mark);
    // Added after the mark, so the text is drawn over it.
    AddLabel(toggle.Object(), "Label", caption, Fonts::Heading, Fill(Insets::All(Sizes::Gap)));
    toggle.SetMark(&mark);
    toggle.SetGroup(&group);
    return toggle;
}

// Sets the children's widths but not their heights, so each child must bring its own height, as
// `Stacked` does.
void StackChildren(SceneObject& column, float spacing) {
    column.Add<ColumnLayout>(
        LineSettings{.Spacing = spacing, .ControlWidth = true, .ForceExpandWidth = true});
}

Placement Stacked(float height) {
    // The width can be 0 because the column sets it.
    return At(Anchor::TopLeft, {}, {0, height});
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, const Placement& placement) {
    SceneObject& object = AddBox(parent, std::move(name), placement);
    object.Add<Image>(Color::Clear());

    SceneObject& viewport = AddBox(object, "Viewport", Fill({.Right = ScrollbarWidth + Sizes::Gap}));
    // Hangs from the viewport's top edge with no height of its own. The fitter below gives it the
    // height of its children, and it grows downwards from there.
    SceneObject& content = AddBox(viewport, "Content", {Anchor::TopLeft, Anchor::TopRight, Anchor::Top});
    content.Add<ColumnLayout>(LineSettings{
        .Spacing = Sizes::Gap, .ControlWidth = true, .ControlHeight = true, .ForceExpandWidth = true});
    content.Add<ContentFitter>();

    // Stretches along the whole right edge; the 0 adds nothing to the stretched height.
    Image& track = AddShape(object, "Scrollbar", Shapes::Pill,
                            {Anchor::BottomRight, Anchor::TopRight, Anchor::Right, {}, {ScrollbarWidth, 0}},
                            Shapes::Well.Fill);
    track.SetTouchable(true);
    Image& handle = AddShape(track.Object(), "Handle", Shapes::Pill, {}, Colors::Gold);

    auto& view = object.Add<ScrollView>(content);
    view.SetScrollbar(AxisY, track.Object().Add<Scrollbar>(AxisY, handle.Object()));
    return view;
}

Label& AddScrollingText(SceneObject& parent, std::string name, const Caption& caption,
                        const Placement& placement) {
    return AddLabel(AddScrollView(parent, std::move(name), placement).Content(), "Text", caption,
                    Fonts::Paragraph);
}

TextField& AddTextField(SceneObject& parent, std::string name, const Caption& placeholder,
                        const Placement& placement, LineMode mode) {
    Shape frame = Shapes::Well;
    frame.OutlineWidth = 2;
    frame.Outline = Colors::Hairline;
    SceneObject& object = AddBox(parent, std::move(name), placement);
    object.Add<Image>(frame);

    const bool isMultiLine = mode == LineMode::Multiple;
    // Several lines start at the top and wrap. A single line is centred in the height and doesn't
    // wrap, so a long one runs on past the area, where the mask cuts it off.
    const Font font{{.FontSize = Fonts::Paragraph.Style.FontSize,
                     .Alignment = isMultiLine ? Anchor::TopLeft : Anchor::Left,
                     .Wrap = isMultiLine}};
    SceneObject& area = AddBox(object, "TextArea", Fill({RowPadding, RowPadding, Sizes::Gap, Sizes::Gap}));
    area.Add<ClipMask>();
    // Shares the area and the font's settings with the text, so the placeholder stands where the
    // typed text will appear.
    Label& hint = AddLabel(area, "Placeholder", placeholder, font.Colored(Colors::Muted));
    return object.Add<TextField>(AddLabel(area, "Text", {}, font), &hint.Object(), mode);
}

}  // namespace zezavedi::style
