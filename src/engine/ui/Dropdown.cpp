/*
 * Shows the chosen option in a caption and, while open, a scrolling list of the options. Open
 * builds an overlay under the root canvas, holding a button over the whole area and the list
 * itself. Clicking a row, clicking outside or disabling the widget destroys that overlay, and
 * whether it exists is the only record of being open. The value is an index that is clamped again
 * whenever the options change.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace zezavedi {
namespace {

constexpr float TextMarginPerFontSize = 0.6F;
constexpr float SmallestTextShare = 0.6F;
constexpr Shadow ListShadow{.Tint = Color::Hex(0x000000, 0.35F), .Offset = {0, -6}, .Blur = 18};

/// Below the widget where there is room for that, else above it, and in any case within the screen.
Rect PlaceList(const Rect& widget, float wantedHeight, const Rect& screen) {
    // On a screen from 0 to 600, a widget at 100 with height 40 and a list of 200 has no room
    // below, as 100 - 200 is negative. The list then starts at min(140, 600 - 200) = 140, the
    // widget's top edge. If it fits on neither side, it is pushed down from the screen's top and
    // covers the widget.
    const float height = std::min(wantedHeight, screen.Height);
    const float below = widget.Y - height;
    const float y = below >= screen.Y ? below : std::min(widget.Max().y, screen.Max().y - height);
    return {widget.X, y, widget.Width, height};
}

// Goes by way of the screen, because the two objects have different parents.
Rect RectWithin(const SceneObject& space, const SceneObject& object) {
    const Rect onScreen = ScreenRectOf(object);
    return Rect::Between(ScreenToLocal(space, onScreen.Min()), ScreenToLocal(space, onScreen.Max()));
}

}  // namespace

Dropdown::Dropdown(Label& caption, DropdownStyle style) : _caption(caption), _style(style) {}

// Closes first, since the open rows refer to the old options by index. A value of 5 becomes 2 when
// 3 options are left, without ValueChanged being raised.
void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    // Compared after clamping, so asking for index 9 while the last option is already chosen
    // raises nothing.
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before) {
        ValueChanged.Raise(_value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The order matters with no options: the upper bound is then -1, and the outer max brings it
    // back to 0.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    _caption->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)]);
}

// Does nothing when already open, inactive, without options or outside a canvas.
void Dropdown::Open() {
    const Canvas* root = Canvas::RootOf(Object());
    if (IsOpen() || !IsActive() || _options.empty() || !root) {
        return;
    }
    // At the root, out of reach of the masks and layouts around the widget, but sorted with it.
    SceneObject& overlay = root->Object().AddChild("DropdownOverlay");
    _overlay = overlay;
    overlay.Stretch();
    // Keeps a layout group on the root from arranging the overlay.
    overlay.Add<LayoutElement>().SetIgnored(true);
    overlay.Add<Canvas>(CanvasSettings{.SortingOrder = Object().GetInParents<Canvas>()->SortingOrder()});

    const auto close = WhileAlive(*this, [this] { Close(); });
    SceneObject& outside = overlay.AddChild("Outside");
    outside.Stretch();
    outside.Add<Image>(Color::Clear());
    outside.Add<Button>().Clicked.Add(*this, close);

    BuildList(overlay);
    Input::Capture(overlay, close);
}

void Dropdown::Close() {
    if (_overlay) {
        _overlay->Destroy();
    }
}

// The overlay is not a child of this widget, so it has to be closed explicitly.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

// Only clicks are subject to AcceptsInput; code may call Open regardless.
void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) {
        Open();
    }
}

void Dropdown::BuildList(SceneObject& overlay) {
    const int count = static_cast<int>(_options.size());
    const Rect widget = RectWithin(overlay, Object());
    // With 12 options, at most 8 visible and a widget 40 high, the list asks for 320 while its
    // content is 480 high.
    const float shownRows = static_cast<float>(std::min(count, _style.MaxVisibleOptions));
    const Rect area = PlaceList(widget, widget.Height * shownRows, overlay.LocalRect());

    SceneObject& list = overlay.AddChild("List");
    list.Place(Anchor::Center, area.Center(), area.Size());
    list.Add<Image>(Shape{.DropShadow = ListShadow}, _style.Background);
    SceneObject& viewport = list.AddChild("Viewport");
    viewport.Stretch();
    SceneObject& content = viewport.AddChild("Content");
    content.Place(Anchor::Top, {}, {widget.Width, widget.Height * static_cast<float>(count)});
    for (int index = 0; index < count; ++index) {
        AddRow(content, index);
    }

    auto& scroll = list.Add<ScrollView>(content);
    scroll.Ends = Overscroll::Clamped;
    // The first option maps to 1 and the last to 0, so index 3 of 7 gives 0.5. A single option
    // would divide by zero.
    if (count > 1) {
        scroll.SetNormalizedPosition(AxisY, 1 - static_cast<float>(_value) / static_cast<float>(count - 1));
    }
}

void Dropdown::AddRow(SceneObject& content, int index) {
    // Divides the height alone: 480 over 12 options gives rows of 40, and the row at index 2 sits
    // at -80.
    const Vec2 size = content.Size() / Vec2(1, _options.size());
    SceneObject& row = content.AddChild("Option");
    row.Place(Anchor::Top, {0, -size.y * static_cast<float>(index)}, size);
    row.Add<Image>(index == _value ? _style.Chosen : _style.Background);
    // Picking the option already chosen just closes the list, as SetValue raises nothing then.
    row.Add<Button>().Clicked.Add(*this, [this, index] {
        Close();
        SetValue(index);
    });

    const float fontSize = _caption->FontSize();
    const float margin = fontSize * TextMarginPerFontSize;
    // The text stays on one line and may shrink to the smallest share, from 20 to 12.
    const TextStyle style{.FontSize = fontSize,
                          .Alignment = Anchor::Left,
                          .Wrap = false,
                          .MinFontSize = fontSize * SmallestTextShare};
    SceneObject& text = row.AddChild("Text");
    text.Stretch({.Left = margin, .Right = margin});
    text.Add<Label>(_options[static_cast<std::size_t>(index)], style, _style.Text);
}

}  // namespace zezavedi
