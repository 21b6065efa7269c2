// The controls that take a value: a switch, a choice, and validated text fields.
#pragma once

#include <string_view>
#include <vector>

#include "debug/controls/Control.h"
#include "engine/ui/ContentType.h"

namespace zezavedi {

class Dropdown;
class Image;
class Label;
class TextField;
class Toggle;

class ToggleControl final : public Control {
public:
    explicit ToggleControl(SceneObject& object);

    void Setup(const std::string& name, bool value, const std::function<void(bool)>& onValueChanged,
               bool invokeOnSetup = true);

    Toggle& GetToggle() const;
    Label& LabelText() const;

private:
    Ref<Toggle> _toggle;
    Ref<Label> _labelText;
};

class DropdownControl final : public Control {
public:
    explicit DropdownControl(SceneObject& object);

    Event<int> OnValueSelected;

    /// A default other than the first option counts as a selection.
    void Setup(std::vector<std::string> options, int defaultIndex = 0);
    void SelectOptionWithoutNotifying(int index);

private:
    Ref<Dropdown> _dropdown;
};

/// The field turns green while its text is accepted, and red while it is refused.
class InputControl : public Control {
public:
    /// Gives what to do about a text that it accepts, and nothing for one that it refuses.
    using Acceptor = std::function<Action(std::string_view text)>;

    explicit InputControl(SceneObject& object);

    void Setup(Acceptor accept, const std::string& placeholderText = {});

    const std::string& Value() const;
    /// A different text is validated as if it had been typed.
    void SetValue(std::string_view text);
    InputControl& ChangeKeyboardType(ContentType contentType);

private:
    Ref<TextField> _inputField;
    Ref<Label> _placeHolderText;
    Ref<Image> _image;
};

class TextWithInput final : public InputControl {
public:
    explicit TextWithInput(SceneObject& object);

    void Setup(const std::string& label, Acceptor accept, const std::string& placeholderText = {});

private:
    Ref<Label> _labelText;
};

}  // namespace zezavedi
