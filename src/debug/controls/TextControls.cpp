/*
 * Builds cards that show a label with a text value, or a label with a coloured lamp. In a text
 * control every value, fixed or fetched, passes through ShowValue, which also decides which parts
 * are active and how the card is padded. ShowValue reads the label too, so Setup has to set the
 * label first. A stored getter runs again at each Refresh.
 */
#include "debug/controls/TextControls.h"

#include <algorithm>

#include "core/util/text/StringExtensions.h"
#include "core/util/text/UiUtilities.h"
#include "debug/look/DebugLook.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"

namespace zezavedi {
namespace {

/// So much of a label's width is safe from a long value beside it.
constexpr float ReservedLabelWidth = 440;
constexpr float CaptionGap = 6;
constexpr float LineHeight = DebugLook::ReportFont.FontSize * 1.25F;
constexpr Shape Lamp{.Radius = Shape::Round, .OutlineWidth = 3, .Outline = Color::Hex(0x909090)};

// A coloured last line may close its tag after the line break, as in "done\n</color>", and still
// ends in an empty line.
bool EndsWithLineBreak(std::string_view text) {
    return text.ends_with('\n') || text.ends_with("\n</color>");
}

}  // namespace

TextControl::TextControl(SceneObject& object) : TextControl(object, ValuePlace::Beside) {}

TextControl::TextControl(SceneObject& object, ValuePlace place) {
    object.Add<Image>(DebugLook::Rounded, DebugLook::Card);
    _labelText = DebugLook::AddLabel(object, "Label", {}, DebugLook::BodyFont, DebugLook::Muted);
    // ShowValue looks up this element on each call to set the label's minimum width, so it has to
    // exist in both layouts.
    _labelText->Object().Add<LayoutElement>();
    if (place == ValuePlace::Below) {
        DebugLook::MakeColumn(object, DebugLook::CardPadding, CaptionGap);
        _valueText = DebugLook::AddLabel(object, "Value", {}, DebugLook::ReportFont);
    } else {
        DebugLook::MakeRow(object, DebugLook::CardPadding, DebugLook::Margin);
        _valueText = DebugLook::AddLabel(object, "Value", {});
        _valueText->SetAlignment(Anchor::Right);
        _valueText->Object().Add<LayoutElement>().SetFlexible(AxisX, 1.0F);
    }
}

void TextControl::Setup(const std::string& name, const std::string& value) {
    _labelText->SetText(name);
    SetValueText(value);
}

void TextControl::Setup(const std::string& name, TextGetter getValue) {
    _labelText->SetText(UiUtilities::Italic(name));
    SetValueText(std::move(getValue));
}

Label& TextControl::LabelText() const {
    return *_labelText;
}

Label& TextControl::ValueText() const {
    return *_valueText;
}

const std::string& TextControl::Value() const {
    return _valueText->Text();
}

void TextControl::SetValueText(const std::string& text) {
    // Without this, the next Refresh would call the old getter and overwrite the fixed text.
    _getValue = nullptr;
    ShowValue(text);
}

void TextControl::SetValueText(TextGetter getValue) {
    if (getValue) {
        _getValue = std::move(getValue);
    }
    Refresh();
}

void TextControl::SetValueTextAlignment(Vec2 alignment) {
    _valueText->SetAlignment(alignment);
}

void TextControl::SetValueFont(const TextStyle& font) {
    _valueText->SetStyle(font);
}

void TextControl::Refresh() {
    // The conditional yields a string of its own, so ShowValue never receives a reference into the
    // label it is about to change. Value is virtual: a control that spreads its text over several
    // labels gives back the whole text here.
    ShowValue(_getValue ? _getValue() : Value());
}

/// An empty part takes no room, nor does the empty line after a last line break. A control without a word is
/// a space, and has no card.
void TextControl::ShowValue(const std::string& text) {
    _valueText->SetText(text);
    _valueText->Object().SetActive(!text.empty());

    const std::string label = _labelText->PlainText();
    SceneObject& labelObject = _labelText->Object();
    labelObject.SetActive(!label.empty());
    // A label that prefers 300 keeps 300 as its minimum, one that prefers 600 only 440.
    labelObject.Get<LayoutElement>()->SetMin(AxisX,
                                             std::min(_labelText->PreferredWidth(), ReservedLabelWidth));

    const bool isSpace = IsBlank(label) && text.empty();
    Object().Get<Image>()->SetEnabled(!isSpace);
    auto& layout = *Object().Get<LineLayout>();
    LineSettings settings = layout.Settings();
    // The padding is set afresh each time, so the line height subtracted below cannot add up over
    // repeated refreshes.
    settings.Padding = isSpace ? Insets() : DebugLook::CardPadding;
    // In a space the label is the only part that can take room, so its line break is the one that
    // counts.
    if (EndsWithLineBreak(isSpace ? label : text)) {
        settings.Padding.Bottom -= LineHeight;
    }
    layout.SetSettings(settings);
}

StateControl::StateControl(SceneObject& object) {
    object.Add<Image>(DebugLook::Rounded, DebugLook::Card);
    DebugLook::MakeRow(object, DebugLook::CardPadding);
    _labelText = DebugLook::AddLabel(object, "Label", {}, DebugLook::BodyFont, DebugLook::Muted);
    DebugLook::TakeSpareWidth(_labelText->Object());

    SceneObject& lamp = object.AddChild("State");
    DebugLook::SetFixedSize(lamp, Vec2(DebugLook::IconSize));
    _state = lamp.Add<Image>(Lamp);
}

void StateControl::Setup(const std::string& name, Color value) {
    _labelText->SetText(name);
    _state->SetColor(value);
}

void StateControl::Setup(const std::string& name, std::function<Color()> getValue) {
    _labelText->SetText(UiUtilities::Italic(name));
    _getValue = std::move(getValue);
    Refresh();
}

Color StateControl::State() const {
    return _state->GetColor();
}

void StateControl::Refresh() {
    // Without a getter the lamp keeps the colour it has.
    if (_getValue) {
        _state->SetColor(_getValue());
    }
}

}  // namespace zezavedi
