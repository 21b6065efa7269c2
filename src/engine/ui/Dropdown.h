// A widget that shows one of several options, and a list of them all when it is clicked.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace zezavedi {

class Label;

struct DropdownStyle {
    Color Background = Color::White();
    Color Chosen = Color::Hex(0xD6E6FA);
    Color Text = Color::Hex(0x202020);
    int MaxVisibleOptions = 8;
};

class Dropdown : public Selectable, public IClickHandler {
public:
    /// The caption shows the chosen option. The list takes its font size, and rows of the widget's size.
    explicit Dropdown(Label& caption, DropdownStyle style = {});

    /// Raised when the value becomes another, by the player or by `SetValue`.
    Event<int> ValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    /// An index, clamped to the options there are.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(_overlay); }
    void Open();
    void Close();

private:
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    void BuildList(SceneObject& overlay);
    void AddRow(SceneObject& content, int index);

    Ref<Label> _caption;
    Ref<SceneObject> _overlay;
    DropdownStyle _style;
    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace zezavedi
