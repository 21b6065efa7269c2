// The controls that show something: a value beside or under its label, and a lamp. All texts are rich text.
#pragma once

#include "debug/controls/Control.h"
#include "engine/base/Color.h"

namespace zezavedi {

class Image;
class Label;
struct TextStyle;

/// A label in italics marks a value that follows the page's refreshes.
class TextControl : public Control, public IRefreshableControl {
public:
    explicit TextControl(SceneObject& object);

    void Setup(const std::string& name, const std::string& value);
    void Setup(const std::string& name, TextGetter getValue);

    Label& LabelText() const;
    Label& ValueText() const;
    virtual const std::string& Value() const;

    /// From now on the value is fixed.
    void SetValueText(const std::string& text);
    /// An empty function keeps the present one.
    void SetValueText(TextGetter getValue);
    void SetValueTextAlignment(Vec2 alignment);
    void SetValueFont(const TextStyle& font);

    void Refresh() override;

protected:
    enum class ValuePlace { Beside, Below };

    TextControl(SceneObject& object, ValuePlace place);

    virtual void ShowValue(const std::string& text);

private:
    Ref<Label> _labelText;
    Ref<Label> _valueText;
    TextGetter _getValue;
};

class LongTextControl final : public TextControl {
public:
    explicit LongTextControl(SceneObject& object) : TextControl(object, ValuePlace::Below) {}
};

class StateControl final : public Control, public IRefreshableControl {
public:
    explicit StateControl(SceneObject& object);

    void Setup(const std::string& name, Color value);
    void Setup(const std::string& name, std::function<Color()> getValue);

    Color State() const;
    void Refresh() override;

private:
    Ref<Label> _labelText;
    Ref<Image> _state;
    std::function<Color()> _getValue;
};

}  // namespace zezavedi
