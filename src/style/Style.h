// The game's look, stated once: gold and ivory on deep teal. Lengths are canvas units.
#pragma once

#include <string_view>

#include "engine/graphics/Shape.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextStyle.h"

namespace zezavedi::style {

inline constexpr Vec2 ReferenceSize{640, 1136};

/// The sorting orders of canvases. The match's own lie between the first two and `Panels`.
namespace Layers {

inline constexpr int Background = -100;
inline constexpr int Screen = 0;
inline constexpr int Panels = 20;
/// What a service opens over the game's panels.
inline constexpr int Services = 100;
inline constexpr int Loading = 200;

}  // namespace Layers

namespace Colors {

inline constexpr Color Ivory = Color::Hex(0xFBF4E2);
inline constexpr Color Muted = Color::Hex(0xA5C3CB);
inline constexpr Color Gold = Color::Hex(0xF7CF5E);
/// Text on gold and on ivory.
inline constexpr Color Ink = Color::Hex(0x3A2604);
inline constexpr Color Night = Color::Hex(0x07181F);
inline constexpr Color Positive = Color::Hex(0x3DBE84);
inline constexpr Color Negative = Color::Hex(0xFF7F73);
inline constexpr Color Backdrop = Color::Hex(0x030B0F, 0.72F);
inline constexpr Color Hairline = Gold.WithAlpha(0.3F);
/// A strip laid over the table.
inline constexpr Color Shade = Color::Hex(0x030B0F, 0.42F);

}  // namespace Colors

namespace Sizes {

inline constexpr float DialogWidth = 560;
inline constexpr float Padding = 32;
inline constexpr float Gap = 12;
inline constexpr float HeaderHeight = 88;
inline constexpr float ButtonHeight = 84;
inline constexpr float RowHeight = 84;
inline constexpr float CloseButton = 56;
inline constexpr float Icon = 40;
/// How far a button stands out, and so how far its face sinks when it is pressed.
inline constexpr float ButtonDepth = 5;

}  // namespace Sizes

struct Font {
    TextStyle Style;
    Color Tint = Colors::Ivory;

    constexpr Font Colored(Color tint) const { return {Style, tint}; }

    constexpr Font Aligned(Vec2 alignment) const {
        Font font = *this;
        font.Style.Alignment = alignment;
        return font;
    }

    constexpr Font Sized(float size) const {
        Font font = *this;
        font.Style.FontSize = size;
        return font;
    }
};

/// All but `Paragraph` shrink to fit, since a translation may be twice as long as the English.
namespace Fonts {

inline constexpr Font Display{{.FontSize = 56, .Bold = true, .Wrap = false, .MinFontSize = 24}};
inline constexpr Font Title{{.FontSize = 40, .Bold = true, .Wrap = false, .MinFontSize = 18}, Colors::Gold};
inline constexpr Font Heading{{.FontSize = 30, .Bold = true, .Wrap = false, .MinFontSize = 14}};
inline constexpr Font Line{{.FontSize = 28, .Wrap = false, .MinFontSize = 14}};
inline constexpr Font Body{{.FontSize = 28, .Rich = true, .MinFontSize = 16}};
inline constexpr Font Small{{.FontSize = 22, .Rich = true, .MinFontSize = 12}, Colors::Muted};
inline constexpr Font Paragraph{
    {.FontSize = 25, .Alignment = Anchor::TopLeft, .Rich = true, .LineSpacing = 1.08F}};

}  // namespace Fonts

namespace Shapes {

inline constexpr Shape Panel{.Radius = 30,
                             .Fill = Color::Hex(0x1B4857),
                             .FillBottom = Color::Hex(0x0E2A35),
                             .OutlineWidth = 2.5F,
                             .Outline = Color::Hex(0xC9A552),
                             .DropShadow = {Color::Hex(0x000000, 0.5F), {0, -10}, 22}};
/// A panel that lets the table show through.
inline constexpr Shape Glass{.Radius = 26,
                             .Fill = Color::Hex(0x061419, 0.42F),
                             .FillBottom = Color::Hex(0x061419, 0.62F),
                             .OutlineWidth = 2,
                             .Outline = Colors::Gold.WithAlpha(0.45F)};
/// An entry of a list.
inline constexpr Shape Row{.Radius = 18, .Fill = Color::Hex(0x9FE3F5, 0.1F)};
/// A hollow in a panel.
inline constexpr Shape Well{.Radius = 18, .Fill = Color::Hex(0x030F14, 0.4F)};
inline constexpr Shape Chosen{
    .Radius = 18, .Fill = Colors::Gold.WithAlpha(0.16F), .OutlineWidth = 4, .Outline = Colors::Gold};
inline constexpr Shape Pill{.Radius = Shape::Round};

}  // namespace Shapes

struct ButtonLook {
    Color Top;
    Color Bottom;
    /// The side, which shows below the face.
    Color Edge;
    Color Content;
};

namespace Buttons {

inline constexpr float Radius = 20;

/// What the player most likely wants; one to a panel.
inline constexpr ButtonLook Primary{Color::Hex(0xFFE083), Color::Hex(0xF0AE2E), Color::Hex(0xA5680F),
                                    Colors::Ink};
inline constexpr ButtonLook Secondary{Color::Hex(0x34798E), Color::Hex(0x235B6D), Color::Hex(0x123743),
                                      Colors::Ivory};
inline constexpr ButtonLook Danger{Color::Hex(0xF0705F), Color::Hex(0xCE4137), Color::Hex(0x86231E),
                                   Colors::Ivory};

}  // namespace Buttons

/// White line drawings, to be tinted.
namespace Icons {

inline constexpr std::string_view Ads = "icons/ads";
inline constexpr std::string_view Back = "icons/back";
inline constexpr std::string_view Check = "icons/check";
inline constexpr std::string_view Close = "icons/close";
inline constexpr std::string_view Computer = "icons/computer";
inline constexpr std::string_view Document = "icons/document";
inline constexpr std::string_view Expand = "icons/expand";
inline constexpr std::string_view Hint = "icons/hint";
inline constexpr std::string_view Home = "icons/home";
inline constexpr std::string_view Info = "icons/info";
inline constexpr std::string_view Lock = "icons/lock";
inline constexpr std::string_view Mail = "icons/mail";
inline constexpr std::string_view Next = "icons/next";
inline constexpr std::string_view Person = "icons/person";
inline constexpr std::string_view Play = "icons/play";
inline constexpr std::string_view Power = "icons/power";
inline constexpr std::string_view Question = "icons/question";
inline constexpr std::string_view Restart = "icons/restart";
inline constexpr std::string_view Rules = "icons/rules";
inline constexpr std::string_view Search = "icons/search";
inline constexpr std::string_view Settings = "icons/settings";
inline constexpr std::string_view Share = "icons/share";
inline constexpr std::string_view Shield = "icons/shield";
inline constexpr std::string_view Sound = "icons/sound";
inline constexpr std::string_view Spinner = "icons/spinner";
inline constexpr std::string_view Star = "icons/star";
inline constexpr std::string_view StarOutline = "icons/star_outline";
inline constexpr std::string_view Statistics = "icons/statistics";
inline constexpr std::string_view Theme = "icons/theme";
inline constexpr std::string_view Tile = "icons/tile";
inline constexpr std::string_view Trash = "icons/trash";

}  // namespace Icons

}  // namespace zezavedi::style
