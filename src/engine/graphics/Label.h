// A text in its object's rectangle, on a canvas or in the world. What does not fit sticks out.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Shape.h"
#include "engine/text/TextStyle.h"

namespace zezavedi {

class TextLayout;

class Label : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {}, Color color = Color::White());
    ~Label() override;

    /// UTF-8; what is not valid is drawn as the replacement character.
    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);
    /// The text as it reads on the screen, without the tags that are obeyed.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return _style.FontSize; }
    void SetFontSize(float size);
    void SetBold(bool bold);
    void SetAlignment(Vec2 alignment);
    void SetWrap(bool wrap);
    void SetRich(bool rich);
    /// Lets the text shrink from `maxSize` down to `minSize` to fit.
    void SetAutoSize(float minSize, float maxSize);
    /// A copy of the text behind it. The shadow's blur is not used.
    void SetShadow(const Shadow& shadow) { Restyle(_shadow, shadow); }

    /// The size in use after any shrinking.
    float FittedFontSize() const;
    int LineCount() const;
    /// The box around the text as it is set, in the object's own space.
    Rect TextBounds() const;

    /// The id of the `<link=id>` under a point of the object's own space.
    std::optional<std::string> LinkAt(Vec2 local) const;
    /// The caret before a byte of `Text()`, in the object's own space: as high as its line, without width.
    Rect CaretAt(std::size_t byteIndex) const;
    /// The byte of `Text()` whose caret is nearest to a point of the object's own space.
    std::size_t IndexAt(Vec2 local) const;

    /// At the full font size; the width is that of the text when nothing wraps.
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// The object's rectangle or, where that has no size, the text's.
    Rect LocalBounds() const override;
    void Draw(Brush& brush) const override;

private:
    template <class Value>
    void SetStyleField(Value TextStyle::*field, Value value);
    void Reset();
    TextLayout& Measured() const;
    const TextLayout& Arranged() const;

    std::string _text;
    TextStyle _style;
    Shadow _shadow;
    mutable std::unique_ptr<TextLayout> _layout;
};

}  // namespace zezavedi
