// A long text that may run to many thousands of lines. Setting so much type at once would take several
// frames, so it is shown in pieces, and only a few of them change in each frame. No tag may span two lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "debug/controls/TextControls.h"

namespace zezavedi {

class HistoryTextControl final : public TextControl {
public:
    explicit HistoryTextControl(SceneObject& object);

    const std::string& Value() const override { return _value; }

private:
    void ShowValue(const std::string& text) override;
    void Update() override;

    std::string _value;
    /// Views of `_value`.
    std::vector<std::string_view> _pieces;
    /// Those before this one are on display.
    std::size_t _nextPiece = 0;
    Ref<SceneObject> _column;
    std::vector<Ref<Label>> _labels;
};

}  // namespace zezavedi
