/*
 * Creates the shared building blocks of the debug pages, from canvases and panels to labels,
 * buttons and scroll views. The Add functions create a child, set it up and return the part that
 * the caller goes on with, while the Make functions equip an object that exists already. Size
 * wishes go through ElementOf, so that several helpers can work on the same object. KeepInSafeArea
 * ties a panel to the event bus and refits it when the footer's height changes.
 */
#include "debug/look/DebugLook.h"

#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "native/safearea/SafeAreaBehaviors.h"

namespace zezavedi::DebugLook {
namespace {

constexpr Vec2 ReferenceSize{1080, 1920};
constexpr TintSet LightTints{
    .Normal = Color::Hex(0xC8C8C8), .Hovered = Color::White(), .Pressed = Color::Hex(0x969696)};
constexpr Insets ScrollHandleMargins{.Left = 9, .Right = 7};

// Reuses the element if there is one, so that a later call adjusts the earlier settings and does
// not add a second element beside them.
LayoutElement& ElementOf(SceneObject& object) {
    auto* element = object.Get<LayoutElement>();
    return element ? *element : object.Add<LayoutElement>();
}

/// The whole margin of the view takes the pointer, though the handle is slim.
Scrollbar& AddScrollbar(SceneObject& view) {
    SceneObject& track = view.AddChild("Scrollbar");
    track.SetAnchors(Anchor::BottomRight, Anchor::TopRight);
    track.SetOffsets({-Margin, Gap}, {0, -Gap});
    // The track needs a graphic to take the pointer, so it gets an invisible one.
    track.Add<Image>(Color::Clear());

    SceneObject& handle = track.AddChild("Handle");
    SceneObject& grip = handle.AddChild("Grip");
    grip.Stretch(ScrollHandleMargins);
    auto& bar = track.Add<Scrollbar>(AxisY, handle);
    // The tints are meant for the visible grip; on the clear track they would not show.
    bar.SetTargetGraphic(&grip.Add<Image>(Shape{.Radius = Shape::Round}, Mix(Widget, Muted, 0.4F)));
    LightOnHover(bar);
    track.SetActive(false);
    return bar;
}

}  // namespace

Canvas& CreateCanvas(std::string name, Layer layer) {
    const CanvasSettings settings{.SortingOrder = static_cast<int>(layer),
                                  .Scaler = {.ReferenceResolution = ReferenceSize, .Expand = true}};
    Canvas& canvas = Canvas::Create(std::move(name), settings);
    canvas.Object().KeepAcrossScenes();
    return canvas;
}

Label& AddLabel(SceneObject& parent, std::string name, std::string text, const TextStyle& font, Color color) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Stretch();
    return object.Add<Label>(std::move(text), font, color);
}

Image& AddIcon(SceneObject& parent, std::string_view icon, Color color) {
    SceneObject& object = parent.AddChild("Icon");
    SetFixedSize(object, Vec2(IconSize));
    auto& image = object.Add<Image>(Sprite(std::string(icon)), color);
    // The icon lets the pointer through to the button it lies on.
    image.SetTouchable(false);
    return image;
}

Button& AddTextButton(SceneObject& parent, std::string name, std::string text) {
    SceneObject& object = parent.AddChild(std::move(name));
    // The column makes the button as large as its label plus the padding.
    MakeColumn(object, CardPadding);
    AddLabel(object, "Label", std::move(text), ButtonFont);
    return MakeButton(object);
}

Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon) {
    SceneObject& object = parent.AddChild(std::move(name));
    SetFixedSize(object, Vec2(RowHeight));
    AddIcon(object, icon);
    return MakeButton(object);
}

SceneObject& AddFullScreenPanel(SceneObject& canvas, std::string name) {
    SceneObject& panel = canvas.AddChild(std::move(name));
    panel.SetActive(false);
    panel.Stretch();
    SceneObject& backdrop = panel.AddChild("Backdrop");
    // Negative insets let the backdrop reach a whole reference height beyond the panel at both
    // ends. If the panel is pulled in by 100 at the top to avoid a notch, the backdrop still
    // extends 1820 past the old edge, so no gap opens there.
    backdrop.Stretch({.Top = -ReferenceSize.y, .Bottom = -ReferenceSize.y});
    backdrop.Add<Image>(Background);
    return panel;
}

SceneObject& AddHeader(SceneObject& parent) {
    SceneObject& header = parent.AddChild("Header");
    header.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    // Both anchors lie on the top edge, so the offsets alone give the height, and the header hangs
    // down from that edge.
    header.SetOffsets({0, -HeaderHeight}, {});
    header.Add<Image>(Header);
    MakeRow(header, {.Left = Margin, .Right = Margin});
    return header;
}

ScrollView& AddScrollView(SceneObject& parent, std::string name) {
    SceneObject& view = parent.AddChild(std::move(name));
    view.Stretch({.Top = HeaderHeight});
    view.Add<Image>(Background);
    SceneObject& viewport = view.AddChild("Viewport");
    viewport.Stretch();

    SceneObject& content = viewport.AddChild("Content");
    content.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    // With anchors and pivot at the top, content that grows extends downwards and its first line
    // stays in place.
    content.SetPivot(Anchor::Top);
    auto& scroll = view.Add<ScrollView>(content);
    scroll.SetScrollbar(AxisY, AddScrollbar(view));
    return scroll;
}

Button& MakeButton(SceneObject& object, Color color) {
    object.Add<Image>(Rounded, color);
    auto& button = object.Add<Button>();
    LightOnHover(button);
    return button;
}

void LightOnHover(Selectable& widget) {
    widget.SetTints(LightTints);
}

void MakeRow(SceneObject& object, Insets padding, float spacing) {
    object.Add<RowLayout>(LineSettings{.Padding = padding,
                                       .Spacing = spacing,
                                       .Alignment = Anchor::Left,
                                       .ControlWidth = true,
                                       .ControlHeight = true});
}

void MakeColumn(SceneObject& object, Insets padding, float spacing) {
    object.Add<ColumnLayout>(LineSettings{.Padding = padding,
                                          .Spacing = spacing,
                                          .ControlWidth = true,
                                          .ControlHeight = true,
                                          .ForceExpandWidth = true});
    // Stretching its children must not make the column itself claim the spare width of a row.
    ElementOf(object).SetFlexible(AxisX, 0.0F);
}

void TakeSpareWidth(SceneObject& object) {
    LayoutElement& element = ElementOf(object);
    // With no preferred width, the object gets only what its neighbours leave. In a row of 600
    // without spacing, beside a neighbour of 100, it gets 500 however long its text is.
    element.SetPreferred(AxisX, 0.0F);
    element.SetFlexible(AxisX, 1.0F);
}

void SetFixedSize(SceneObject& object, Vec2 size) {
    // The size is set directly for a parent without a layout, and as a fixed wish for a row or
    // column, which controls the sizes of its children.
    object.SetSize(size);
    for (const Axis axis : BothAxes) {
        ElementOf(object).SetFixed(axis, size[axis]);
    }
}

void KeepInSafeArea(SceneObject& panel, IMediator& mediator) {
    // The shared pointer keeps the fitter alive for as long as the listener or a delayed call
    // holds a copy of fit. The panel must already be below a canvas, because the result of the
    // search is dereferenced unchecked.
    const auto fitter =
        std::make_shared<QvFullscreenRectSafeAreaBehavior>(mediator, *panel.GetInParents<Canvas>(), panel);
    const auto fit = [fitter] { fitter->CompensateForNotches(); };
    // The first fit cannot wait for a message, as the footer's height may not change for a long
    // time.
    fit();
    // The fitter reads the bus's history, and a message is recorded only after its listeners have run.
    mediator.Listen<FooterHeightChanged>(
        panel, [&panel, fit] { Tweens::Shielded(Tweens::After(panel, 0, fit)).Unscaled(); });
}

}  // namespace zezavedi::DebugLook
