#include "debug/controls/ButtonControls.h"

#include "debug/look/DebugLook.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"

namespace zezavedi {
namespace {

constexpr Insets ButtonRowPadding{.Left = DebugLook::CardPadding.Left, .Right = 10, .Top = 10, .Bottom = 10};

/// Makes the object a button, and returns its label.
Label& BuildButton(SceneObject& object) {
    DebugLook::MakeButton(object);
    DebugLook::MakeRow(object, DebugLook::CardPadding);
    Label& label = DebugLook::AddLabel(object, "Label", {}, DebugLook::ButtonFont);
    label.Object().Add<LayoutElement>().SetFlexible(AxisX, 1.0F);
    object.Add<LayoutElement>().SetFlexible(AxisX, 0.0F);
    return label;
}

}  // namespace

ButtonControl::ButtonControl(SceneObject& object) : _labelText(BuildButton(object)) {
    _button = object.Get<Button>();
}

void ButtonControl::Setup(const std::string& name, Action onClick) {
    Object().SetName(name);
    _labelText->SetText(name);
    _button->Clicked.Add(*this, std::move(onClick));
}

Button& ButtonControl::GetButton() const {
    return *_button;
}

Label& ButtonControl::LabelText() const {
    return *_labelText;
}

ButtonControlWithImage::ButtonControlWithImage(SceneObject& object)
    : ButtonControl(object), _image(DebugLook::AddIcon(object, {}, DebugLook::Accent)) {
    LabelText().SetAlignment(Anchor::Left);
    LabelText().SetBold(true);
}

void ButtonControlWithImage::Setup(const std::string& name, Action onClick, const Sprite& sprite) {
    ButtonControl::Setup(name, std::move(onClick));
    if (sprite) {
        ChangeSprite(sprite);
    }
}

void ButtonControlWithImage::ChangeSprite(const Sprite& sprite) {
    _image->SetSprite(sprite);
}

Image& ButtonControlWithImage::GetImage() const {
    return *_image;
}

RepeatButtonControl::RepeatButtonControl(SceneObject& object) : _labelText(BuildButton(object)) {
    _button = object.Get<Button>();
}

void RepeatButtonControl::Setup(const std::string& name, Action onClick) {
    _labelText->SetText(name);
    _pressedAction = std::move(onClick);
}

void RepeatButtonControl::Update() {
    if (_button->IsPressed() && _pressedAction) {
        _pressedAction();
    }
}

DualButtonControl::DualButtonControl(SceneObject& object)
    : _leftButton(Create<ButtonControl>(object)), _rightButton(Create<ButtonControl>(object)) {
    object.Add<RowLayout>(LineSettings{
        .Spacing = Spacing, .ControlWidth = true, .ControlHeight = true, .ForceExpandHeight = true});
    DebugLook::TakeSpareWidth(_leftButton->Object());
    DebugLook::TakeSpareWidth(_rightButton->Object());
}

void DualButtonControl::Setup(const std::string& leftButtonText, Action leftButtonAction,
                              const std::string& rightButtonText, Action rightButtonAction) {
    _leftButton->Setup(leftButtonText, std::move(leftButtonAction));
    _rightButton->Setup(rightButtonText, std::move(rightButtonAction));
}

TextWithButton::TextWithButton(SceneObject& object)
    : _valueText(DebugLook::AddLabel(object, "Value", {})), _button(Create<ButtonControl>(object)) {
    object.Add<Image>(DebugLook::Rounded, DebugLook::Card);
    DebugLook::MakeRow(object, ButtonRowPadding);
    DebugLook::TakeSpareWidth(_valueText->Object());
}

void TextWithButton::Setup(const std::string& label, const std::string& buttonText, Action callback) {
    _valueText->SetText(label);
    _button->Setup(buttonText, std::move(callback));
}

void TextWithButton::Setup(TextGetter getValue, const std::string& buttonText, Action callback) {
    _getValue = std::move(getValue);
    Setup(_getValue ? _getValue() : std::string(), buttonText, std::move(callback));
}

void TextWithButton::Refresh() {
    if (_getValue) {
        _valueText->SetText(_getValue());
    }
}

}  // namespace zezavedi
