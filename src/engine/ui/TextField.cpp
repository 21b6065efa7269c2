/*
 * Keeps the text as UTF-8 and the caret as a byte offset into it, and turns keys, typed text and
 * presses into changes of the two. Text that is set, typed or pasted first passes through
 * `Acceptable`, which keeps to the limit and sorts out control characters. Typing and deleting
 * then go through `Replace`, and caret moves through `MoveCaret`; both lead to `Show`, which
 * brings label, placeholder, caret and blinking into line with the state. `Show` also runs before
 * `OnCreate` has made the caret image, and then stops after the placeholder.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Ascii.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tween.h"

namespace zezavedi {
namespace {

constexpr float CaretWidthPerFontSize = 0.07F;
constexpr float BlinkSeconds = 0.5F;
/// After so many changes the caret stays lit, so that a field left alone lets the screen be still.
constexpr int BlinkChanges = 20;
constexpr float FarAway = 1e6F;

// Tab and newline count as control characters too, so `Acceptable` has to deal with them before it
// asks.
bool IsControl(char32_t code) {
    return code < ' ' || code == '\x7F';
}

// It looks at single bytes. No byte of a multi-byte character is a digit, a minus or a point, so
// the types other than `Standard` drop such a character whole and never leave half of it.
bool IsOfType(char character, ContentType type) {
    const bool isOfInteger = Ascii::IsDigit(character) || character == '-';
    return type == ContentType::Standard || isOfInteger ||
           (type == ContentType::DecimalNumber && character == '.');
}

std::size_t CountCodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCodePoint));
}

// From the end of the text the first step goes past it and the clamp brings it back, so Delete
// there gets an empty range. In a text of one two-byte character, offset 0 leads to 2.
std::size_t NextBoundary(std::string_view text, std::size_t offset) {
    do {
        ++offset;
    } while (offset < text.size() && !StartsCodePoint(text[offset]));
    return std::min(offset, text.size());
}

std::size_t PreviousBoundary(std::string_view text, std::size_t offset) {
    while (offset > 0 && !StartsCodePoint(text[--offset])) {
    }
    return offset;
}

}  // namespace

TextField::TextField(Label& label, SceneObject* placeholder, LineMode mode)
    : _label(label), _placeholder(placeholder), _mode(mode) {}

void TextField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    if (_text != before) {
        ValueChanged.Raise(std::string(_text));
    }
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    // Setting the text that is already there leaves the caret alone; a different one puts it at
    // the end.
    if (std::string accepted = Acceptable(text, {}); accepted != _text) {
        _text = std::move(accepted);
        MoveCaret(_text.size());
    }
}

void TextField::SetCharacterLimit(std::size_t limit) {
    _limit = limit;
    // Cuts the present text to the new limit, and raises `ValueChanged` only if that changed it.
    // Passing `_text` itself works because `Acceptable` builds a new string before `_text` is
    // assigned.
    SetText(_text);
}

void TextField::OnCreate() {
    const bool multiple = _mode == LineMode::Multiple;
    _label->SetRich(false);
    _label->SetWrap(multiple);
    _label->SetAlignment(multiple ? Anchor::TopLeft : Anchor::Left);
    _label->Object().Stretch();

    _caretImage = _label->Object().AddChild("Caret").Add<Image>();
    _caretImage->SetTouchable(false);
    Show();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (_editing) {
        MoveCaret(_label->IndexAt(ScreenToLocal(_label->Object(), event.Position)));
    }
}

void TextField::OnSelect() {
    _editing = true;
    Show();
}

void TextField::OnDeselect() {
    if (_editing) {
        _editing = false;
        Show();
        EditEnded.Raise(std::string(_text));
    }
}

void TextField::OnText(std::string_view text) {
    std::string typed(text);
    std::erase_if(typed, [this](char character) { return !IsOfType(character, _contentType); });
    Replace(_caret, _caret, Acceptable(typed, _text));
}

void TextField::OnKey(EditKey key) {
    // A point at the caret's own height but far to the left or right of the text gives the edge of
    // the caret's line.
    const auto lineEdge = [this](float x) {
        return _label->IndexAt({x, _label->CaretAt(_caret).Center().y});
    };
    switch (key) {
        case EditKey::Backspace: return Replace(PreviousBoundary(_text, _caret), _caret, {});
        case EditKey::Delete: return Replace(_caret, NextBoundary(_text, _caret), {});
        case EditKey::Left: return MoveCaret(PreviousBoundary(_text, _caret));
        case EditKey::Right: return MoveCaret(NextBoundary(_text, _caret));
        case EditKey::Up: return MoveCaretByLines(1);
        case EditKey::Down: return MoveCaretByLines(-1);
        case EditKey::Home: return MoveCaret(lineEdge(-FarAway));
        case EditKey::End: return MoveCaret(lineEdge(FarAway));
        case EditKey::Enter: return _mode == LineMode::Multiple ? OnText("\n") : Input::Select(nullptr);
        case EditKey::Paste: return OnText(Clipboard::Text());
    }
}

bool TextField::OnBack() {
    Input::Select(nullptr);
    return true;
}

/// What of `text` the field takes, when it also holds `beside`. It is always valid UTF-8.
std::string TextField::Acceptable(std::string_view text, std::string_view beside) const {
    std::size_t room = std::numeric_limits<std::size_t>::max();
    if (_limit > 0) {
        // With a limit of 5 and 3 code points in `beside`, the room is 2. The `min` keeps the
        // unsigned subtraction from wrapping round when `beside` is over the limit.
        room = _limit - std::min(_limit, CountCodePoints(beside));
    }
    std::string accepted;
    for (std::string_view rest = text; !rest.empty() && room > 0;) {
        char32_t code = TakeCodePoint(rest);
        if (code == '\t' || (code == '\n' && _mode == LineMode::Single)) {
            code = ' ';
        }
        // Other control characters vanish without using up room. A carriage return is one of them,
        // so a pasted CR LF becomes one space on a single line and one newline on several.
        if (code == '\n' || !IsControl(code)) {
            AppendCodePoint(accepted, code);
            --room;
        }
    }
    return accepted;
}

void TextField::Replace(std::size_t from, std::size_t to, std::string_view text) {
    // Backspace at the start, Delete at the end and typing that was refused entirely end here,
    // without an event.
    if (from == to && text.empty()) {
        return;
    }
    _text.replace(from, to - from, text);
    MoveCaret(from + text.size());
    ValueChanged.Raise(std::string(_text));
}

void TextField::MoveCaret(std::size_t offset) {
    _caret = std::min(offset, _text.size());
    Show();
}

void TextField::MoveCaretByLines(float lines) {
    const Rect caret = _label->CaretAt(_caret);
    MoveCaret(_label->IndexAt(caret.Center() + Vec2(0, caret.Height * lines)));
}

void TextField::Show() {
    _label->SetText(_text);
    if (_placeholder) {
        _placeholder->SetActive(_text.empty());
    }
    if (!_caretImage) {
        return;
    }
    // Drops the pending blink, so that a single chain runs and the caret is lit again after each
    // change.
    _blink.Renew();
    _caretImage->SetEnabled(_editing);
    if (_editing) {
        ShowCaret();
        Blink(BlinkChanges);
    } else {
        _label->Object().SetAnchoredPosition({});
    }
}

void TextField::ShowCaret() {
    SceneObject& label = _label->Object();
    const Rect area = label.LocalRect();
    Rect caret = _label->CaretAt(_caret);
    caret.Width = _label->FontSize() * CaretWidthPerFontSize;
    _caretImage->SetColor(_label->GetColor());
    _caretImage->Object().Place(Anchor::BottomLeft, caret.Min() - area.Min(), caret.Size());

    // The label slides no further than its text sticks out, and no less than the caret needs.
    Vec2 slide = label.AnchoredPosition();
    const Rect text = _label->TextBounds();
    if (_mode == LineMode::Single) {
        // Take an area from 0 to 100, text that ends at 130 and a caret 2 wide. The first line
        // keeps the slide at -32 or above. The second then brings the caret into view: at 128 it
        // pulls a slide of 0 to -30, and at 0 it pushes the slide back to 0.
        slide.x = std::max(slide.x, std::min(0.0F, area.Max().x - text.Max().x - caret.Width));
        slide.x = std::max(std::min(slide.x, area.Max().x - caret.Max().x), area.X - caret.X);
    } else {
        // The same upside down: text runs out at the bottom, so the label slides up, by a positive
        // y.
        slide.y = std::min(slide.y, std::max(0.0F, area.Y - text.Y));
        slide.y = std::min(std::max(slide.y, area.Y - caret.Y), area.Max().y - caret.Max().y);
    }
    label.SetAnchoredPosition(slide);
}

// An even count is lit and an odd one dark. Starting from 20, the caret begins lit and ends lit at
// 0, ten seconds later, when no further call is scheduled.
void TextField::Blink(int changesLeft) {
    _caretImage->SetAlpha(changesLeft % 2 == 0 ? 1 : 0);
    if (changesLeft > 0) {
        const auto next = WhileAlive(*_caretImage, [this, changesLeft] { Blink(changesLeft - 1); });
        Tweens::Shielded(Tweens::After(_blink, BlinkSeconds, next)).Unscaled();
    }
}

}  // namespace zezavedi
