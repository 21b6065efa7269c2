// The look of the phone's own interface, which is plainly not the game's. Sizes are in dp, and each widget
// tells a column or a row what room it wants.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
class Button;
class Label;
class TextField;
}  // namespace zezavedi

namespace zezavedi::device {

namespace Palette {

inline constexpr Color Surface = Color::Hex(0xF7F8FC);
inline constexpr Color Field = Color::Hex(0xE4E8F1);
inline constexpr Color Text = Color::Hex(0x1A1C22);
inline constexpr Color MutedText = Color::Hex(0x4A4F5C);
inline constexpr Color Hint = Color::Hex(0x7B8190);
inline constexpr Color Accent = Color::Hex(0x2458C5);
inline constexpr Color Scrim = Color::Hex(0x000000, 0.55F);

}  // namespace Palette

enum class TextRole { Title, Body, Caption };
enum class ButtonLook { Plain, Filled };

/// Children fill the width, one under another.
SceneObject& AddColumn(SceneObject& parent, std::string name, float spacing, Insets padding = {});
/// Children keep the width they want, side by side; `alignment` is a point from `Anchor`.
SceneObject& AddRow(SceneObject& parent, std::string name, float spacing, Vec2 alignment);
/// A column that scrolls inside `viewport`, whose size is the caller's affair.
SceneObject& AddScrollingColumn(SceneObject& viewport, float spacing, Insets padding = {});

Label& AddText(SceneObject& parent, std::string text, TextRole role = TextRole::Body);
/// The object is named after the caption.
Button& AddButton(SceneObject& parent, const std::string& caption, ButtonLook look, Action onClick);
TextField& AddTextField(SceneObject& parent, std::string hint, int lines = 1);

}  // namespace zezavedi::device
