// The controls that are pressed.
#pragma once

#include "debug/controls/Control.h"
#include "engine/graphics/Sprite.h"

namespace zezavedi {

class Button;
class Image;
class Label;

class ButtonControl : public Control {
public:
    explicit ButtonControl(SceneObject& object);

    void Setup(const std::string& name, Action onClick);

    Button& GetButton() const;
    Label& LabelText() const;

private:
    Ref<Button> _button;
    Ref<Label> _labelText;
};

class ButtonControlWithImage final : public ButtonControl {
public:
    explicit ButtonControlWithImage(SceneObject& object);

    /// Without a sprite the image stays as it is.
    void Setup(const std::string& name, Action onClick, const Sprite& sprite = {});
    void ChangeSprite(const Sprite& sprite);

    Image& GetImage() const;

private:
    Ref<Image> _image;
};

/// Runs its action in every frame in which it is held down.
class RepeatButtonControl final : public Control {
public:
    explicit RepeatButtonControl(SceneObject& object);

    void Setup(const std::string& name, Action onClick);

private:
    void Update() override;

    Ref<Button> _button;
    Ref<Label> _labelText;
    Action _pressedAction;
};

class DualButtonControl final : public Control {
public:
    explicit DualButtonControl(SceneObject& object);

    void Setup(const std::string& leftButtonText, Action leftButtonAction, const std::string& rightButtonText,
               Action rightButtonAction);

    ButtonControl& LeftButton() const { return *_leftButton; }
    ButtonControl& RightButton() const { return *_rightButton; }

private:
    Ref<ButtonControl> _leftButton;
    Ref<ButtonControl> _rightButton;
};

class TextWithButton final : public Control, public IRefreshableControl {
public:
    explicit TextWithButton(SceneObject& object);

    void Setup(const std::string& label, const std::string& buttonText, Action callback);
    void Setup(TextGetter getValue, const std::string& buttonText, Action callback);

    void Refresh() override;

private:
    Ref<Label> _valueText;
    Ref<ButtonControl> _button;
    TextGetter _getValue;
};

}  // namespace zezavedi
