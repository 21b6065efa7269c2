// The look of the developer tools, which is not the game's: light text on slate. Lengths are canvas units.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Shape.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/LayoutGroups.h"

namespace zezavedi {

class Button;
class Canvas;
class IMediator;
class Image;
class Label;
class ScrollView;
class Selectable;

namespace DebugLook {

/// The sorting orders of the tools' canvases, all above the game's.
enum class Layer { LanguageSwitcher = 800, Menu = 900, Console = 950, Performance = 960 };

inline constexpr Color Background = Color::Hex(0x0E1116);
inline constexpr Color Card = Color::Hex(0x191E26);
inline constexpr Color Header = Color::Hex(0x212833);
inline constexpr Color Widget = Color::Hex(0x3C4B60);
inline constexpr Color Accent = Color::Hex(0x5AAEFF);
inline constexpr Color Text = Color::Hex(0xE8ECF2);
inline constexpr Color Muted = Color::Hex(0x9BA8B9);

inline constexpr float HeaderHeight = 120;
inline constexpr float RowHeight = 80;
inline constexpr float Margin = 28;
inline constexpr float Gap = 16;
inline constexpr float IconSize = 44;
inline constexpr Insets CardPadding{.Left = 24, .Right = 24, .Top = 18, .Bottom = 18};
inline constexpr Shape Rounded{.Radius = 14};
/// For what floats over the game.
inline constexpr Shape Floating{.Radius = 20, .DropShadow = {Color::Hex(0x000000, 0.5F), {0, -4}, 14}};

inline constexpr TextStyle TitleFont{.FontSize = 42, .Bold = true, .Wrap = false, .MinFontSize = 24};
inline constexpr TextStyle BodyFont{.FontSize = 30, .Alignment = Anchor::Left, .Rich = true};
inline constexpr TextStyle ButtonFont{.FontSize = 30, .Rich = true};
inline constexpr TextStyle ReportFont{.FontSize = 27, .Alignment = Anchor::TopLeft, .Rich = true};

/// An overlay that survives scene loads, at least 1080 by 1920 units large.
Canvas& CreateCanvas(std::string name, Layer layer);

/// These make a child. A label fills its parent unless a layout says otherwise.
Label& AddLabel(SceneObject& parent, std::string name, std::string text, const TextStyle& font = BodyFont,
                Color color = Text);
Image& AddIcon(SceneObject& parent, std::string_view icon, Color color = Text);
/// As large as its text needs, in a layout.
Button& AddTextButton(SceneObject& parent, std::string name, std::string text);
/// A square of the height of a row.
Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon);
/// Inactive at first. It fills its canvas, and hides the game even when it is fitted to the safe area.
SceneObject& AddFullScreenPanel(SceneObject& canvas, std::string name);
/// Across the top of its parent.
SceneObject& AddHeader(SceneObject& parent);
/// Fills its parent below the header, and has a scrollbar. Its content is as wide as it is.
ScrollView& AddScrollView(SceneObject& parent, std::string name);

// These work on the object itself.

Button& MakeButton(SceneObject& object, Color color = Widget);
/// The widget's graphic is a little dark at rest, and lights up under the pointer.
void LightOnHover(Selectable& widget);
/// Children get the size they want, and stand in the middle of a row or fill the width of a column.
void MakeRow(SceneObject& object, Insets padding = {}, float spacing = Gap);
void MakeColumn(SceneObject& object, Insets padding = {}, float spacing = Gap);
/// In a row, the object takes whatever width the others leave.
void TakeSpareWidth(SceneObject& object);
void SetFixedSize(SceneObject& object, Vec2 size);
/// Keeps a panel that fills its canvas clear of the notches and the footer banner.
void KeepInSafeArea(SceneObject& panel, IMediator& mediator);

}  // namespace DebugLook

}  // namespace zezavedi
