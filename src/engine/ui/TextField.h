// A widget for typing one line of text, or several. It edits while it is the selection.
#pragma once

#include <cstddef>
#include <string>

#include "engine/ui/ContentType.h"
#include "engine/ui/Selectable.h"

namespace zezavedi {

class Image;
class Label;

enum class LineMode { Single, Multiple };

class TextField : public Selectable {
public:
    /// The label fills a parent of its own, the text area, which should have a `ClipMask`: the field slides
    /// the label to keep the caret in view. The placeholder is active only while the text is empty.
    explicit TextField(Label& label, SceneObject* placeholder = nullptr, LineMode mode = LineMode::Single);

    /// Raised by every change, the player's or `SetText`'s.
    Event<const std::string&> ValueChanged;
    /// Raised when editing ends: by the back key, a press elsewhere or, on a single line, Enter.
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    /// In code points; 0 means no limit.
    void SetCharacterLimit(std::size_t limit);
    /// It bears on what is typed from now on.
    void SetContentType(ContentType type) { _contentType = type; }

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnText(std::string_view text) override;
    void OnKey(EditKey key) override;
    bool OnBack() override;

    std::string Acceptable(std::string_view text, std::string_view beside) const;
    void Replace(std::size_t from, std::size_t to, std::string_view text);
    void MoveCaret(std::size_t offset);
    void MoveCaretByLines(float lines);
    void Show();
    void ShowCaret();
    void Blink(int changesLeft);

    Ref<Label> _label;
    Ref<SceneObject> _placeholder;
    Ref<Image> _caretImage;
    LineMode _mode;
    ContentType _contentType = ContentType::Standard;
    std::string _text;
    std::size_t _caret = 0;
    std::size_t _limit = 0;
    Owner _blink;
    bool _editing = false;
};

}  // namespace zezavedi
