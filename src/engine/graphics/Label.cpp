/*
 * Keeps a text with its style and answers questions about size, lines, links and carets through a
 * TextLayout. The layout is built at first use and dropped by Reset when the text or style
 * changes. Preferred sizes come from Measured, without regard to the rectangle; whatever depends
 * on where the text lies goes through Arranged, which first fits the layout to the rectangle.
 */
#include "engine/graphics/Label.h"

#include <utility>

#include "engine/graphics/rendering/Brush.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"

namespace zezavedi {

Label::Label(std::string text, const TextStyle& style, Color color) : _text(std::move(text)), _style(style) {
    SetColor(color);
}

// Defined here, where TextLayout is a complete type, as the unique pointer needs to delete it.
Label::~Label() = default;

void Label::SetText(const std::string& text) {
    if (Restyle(_text, text)) {
        Reset();
    }
}

std::string Label::PlainText() const {
    return ParseText(_text, _style).Plain();
}

void Label::SetStyle(const TextStyle& style) {
    if (Restyle(_style, style)) {
        Reset();
    }
}

template <class Value>
void Label::SetStyleField(Value TextStyle::*field, Value value) {
    if (Restyle(_style.*field, value)) {
        Reset();
    }
}

void Label::SetFontSize(float size) {
    SetStyleField(&TextStyle::FontSize, size);
}

void Label::SetBold(bool bold) {
    SetStyleField(&TextStyle::Bold, bold);
}

void Label::SetAlignment(Vec2 alignment) {
    SetStyleField(&TextStyle::Alignment, alignment);
}

void Label::SetWrap(bool wrap) {
    SetStyleField(&TextStyle::Wrap, wrap);
}

void Label::SetRich(bool rich) {
    SetStyleField(&TextStyle::Rich, rich);
}

void Label::SetAutoSize(float minSize, float maxSize) {
    SetStyleField(&TextStyle::MinFontSize, minSize);
    SetFontSize(maxSize);
}

float Label::FittedFontSize() const {
    return _style.FontSize * Arranged().Shrink();
}

int Label::LineCount() const {
    return Arranged().LineCount();
}

Rect Label::TextBounds() const {
    return Arranged().Bounds();
}

std::optional<std::string> Label::LinkAt(Vec2 local) const {
    return Arranged().LinkAt(local);
}

Rect Label::CaretAt(std::size_t byteIndex) const {
    return Arranged().CaretAt(byteIndex);
}

std::size_t Label::IndexAt(Vec2 local) const {
    return Arranged().IndexAt(local);
}

float Label::PreferredWidth() const {
    // A width of 0 stands for no limit.
    return Measured().SizeWithin(0).x;
}

float Label::PreferredHeight(float width) const {
    return Measured().SizeWithin(width).y;
}

Rect Label::LocalBounds() const {
    const Rect area = Object().LocalRect();
    return area.IsEmpty() ? TextBounds() : area;
}

void Label::Draw(Brush& brush) const {
    // Drawn first, so that the text lies over it.
    if (_shadow.Tint.A > 0) {
        brush.DrawTextShadow(Arranged(), _shadow);
    }
    brush.DrawText(Arranged());
}

void Label::Reset() {
    // Colour and shadow are not given to the layout, so their setters do not come here.
    _layout.reset();
    RequestLayout();
}

TextLayout& Label::Measured() const {
    if (!_layout) {
        _layout = std::make_unique<TextLayout>(_text, _style);
    }
    return *_layout;
}

const TextLayout& Label::Arranged() const {
    TextLayout& layout = Measured();
    // Done on every call, since the label keeps no record of when its rectangle changes.
    layout.Arrange(Object().LocalRect());
    return layout;
}

}  // namespace zezavedi
