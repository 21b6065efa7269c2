#include "debug/controls/InputControls.h"

#include "debug/look/DebugLook.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "style/Style.h"

namespace zezavedi {
namespace {

constexpr Vec2 SwitchSize{88, 48};
constexpr float KnobMargin = 6;
constexpr Shape Pill{.Radius = Shape::Round};

constexpr Color AcceptedTint{0, 1, 0, 1};
constexpr Color RefusedTint{1, 0, 0, 1};
/// Dark inside, so that the text stays readable under either tint.
constexpr Shape Field{.Radius = DebugLook::Rounded.Radius,
                      .Fill = Color::Hex(0x222222),
                      .OutlineWidth = 3,
                      .Outline = Color::Hex(0xA0A0A0)};

constexpr DropdownStyle ListStyle{.Background = DebugLook::Header,
                                  .Chosen = DebugLook::Widget,
                                  .Text = DebugLook::Text,
                                  .MaxVisibleOptions = 10};

/// One position of a switch: a track with the knob at one end.
SceneObject& AddSwitchFace(SceneObject& parent, std::string name, Color color, Vec2 end) {
    SceneObject& track = parent.AddChild(std::move(name));
    track.Stretch();
    track.Add<Image>(Pill, color);
    SceneObject& knob = track.AddChild("Knob");
    knob.Place(end, {glm::mix(KnobMargin, -KnobMargin, end.x), 0}, Vec2(SwitchSize.y - 2 * KnobMargin));
    knob.Add<Image>(Pill, DebugLook::Text);
    return track;
}

}  // namespace

ToggleControl::ToggleControl(SceneObject& object) : _labelText(DebugLook::AddLabel(object, "Label", {})) {
    object.Add<Image>(DebugLook::Rounded, DebugLook::Header);
    DebugLook::MakeRow(object, DebugLook::CardPadding);
    DebugLook::TakeSpareWidth(_labelText->Object());

    SceneObject& holder = object.AddChild("Switch");
    DebugLook::SetFixedSize(holder, SwitchSize);
    AddSwitchFace(holder, "Off", DebugLook::Widget, Anchor::Left);
    _toggle = object.Add<Toggle>();
    _toggle->SetMark(&AddSwitchFace(holder, "On", DebugLook::Accent, Anchor::Right));
    DebugLook::LightOnHover(*_toggle);
}

void ToggleControl::Setup(const std::string& name, bool value,
                          const std::function<void(bool)>& onValueChanged, bool invokeOnSetup) {
    _toggle->SetOn(value);
    _labelText->SetText(name);
    _toggle->ValueChanged.Add(*this, onValueChanged);
    if (invokeOnSetup) {
        onValueChanged(value);
    }
}

Toggle& ToggleControl::GetToggle() const {
    return *_toggle;
}

Label& ToggleControl::LabelText() const {
    return *_labelText;
}

DropdownControl::DropdownControl(SceneObject& object) {
    Shape outlined = DebugLook::Rounded;
    outlined.Fill = DebugLook::Header;
    outlined.OutlineWidth = Field.OutlineWidth;
    outlined.Outline = DebugLook::Widget;
    object.Add<Image>(outlined);
    DebugLook::MakeRow(object, DebugLook::CardPadding);

    Label& caption = DebugLook::AddLabel(object, "Caption", {});
    DebugLook::TakeSpareWidth(caption.Object());
    DebugLook::AddIcon(object, style::Icons::Expand, DebugLook::Muted);
    _dropdown = object.Add<Dropdown>(caption, ListStyle);
    DebugLook::LightOnHover(*_dropdown);
}

void DropdownControl::Setup(std::vector<std::string> options, int defaultIndex) {
    _dropdown->SetOptions(std::move(options));
    _dropdown->ValueChanged.Add(*this, [this](int index) { OnValueSelected.Raise(index); });
    _dropdown->SetValue(defaultIndex);
}

void DropdownControl::SelectOptionWithoutNotifying(int index) {
    _dropdown->SetValueWithoutNotify(index);
}

InputControl::InputControl(SceneObject& object) {
    DebugLook::MakeRow(object);
    SceneObject& field = object.AddChild("Field");
    DebugLook::TakeSpareWidth(field);
    field.Get<LayoutElement>()->SetFixed(AxisY, DebugLook::RowHeight);
    _image = field.Add<Image>(Field, DebugLook::Muted);

    SceneObject& area = field.AddChild("TextArea");
    area.Stretch({.Left = DebugLook::CardPadding.Left, .Right = DebugLook::CardPadding.Right});
    area.Add<ClipMask>();
    _placeHolderText = DebugLook::AddLabel(area, "Placeholder", {}, DebugLook::BodyFont, DebugLook::Muted);
    _placeHolderText->SetWrap(false);
    _inputField = field.Add<TextField>(DebugLook::AddLabel(area, "Text", {}), &_placeHolderText->Object());
    DebugLook::LightOnHover(*_inputField);
}

void InputControl::Setup(Acceptor accept, const std::string& placeholderText) {
    _placeHolderText->SetText(placeholderText);
    _inputField->ValueChanged.Add(*this, [this, accept = std::move(accept)](const std::string& text) {
        const Action passOn = accept(text);
        _image->SetColor(passOn ? AcceptedTint : RefusedTint);
        if (passOn) {
            passOn();
        }
    });
}

const std::string& InputControl::Value() const {
    return _inputField->Text();
}

void InputControl::SetValue(std::string_view text) {
    _inputField->SetText(text);
}

InputControl& InputControl::ChangeKeyboardType(ContentType contentType) {
    _inputField->SetContentType(contentType);
    return *this;
}

TextWithInput::TextWithInput(SceneObject& object)
    : InputControl(object),
      _labelText(DebugLook::AddLabel(object, "Label", {}, DebugLook::ButtonFont, DebugLook::Muted)) {
    _labelText->Object().SetSiblingIndex(0);
    DebugLook::TakeSpareWidth(_labelText->Object());
}

void TextWithInput::Setup(const std::string& label, Acceptor accept, const std::string& placeholderText) {
    _labelText->SetText(label);
    InputControl::Setup(std::move(accept), placeholderText);
}

}  // namespace zezavedi
