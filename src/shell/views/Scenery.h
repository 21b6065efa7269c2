// What several scenes show: the table, the logo and the modes.
#pragma once

#include <array>
#include <string_view>

#include "game/model/GameModes.h"
#include "style/Widgets.h"

namespace zezavedi::game {

struct ModeLook {
    GameModes Mode;
    StringIds Name;
    std::string_view SummaryKey;
    std::string_view Picture;
};

inline constexpr std::array ModeLooks{
    ModeLook{GameModes::MULT_5, StringIds::Fives, "FivesSummary", "modes/fives"},
    ModeLook{GameModes::DRAW, StringIds::Draws, "DrawSummary", "modes/draw"},
    ModeLook{GameModes::BLOCK, StringIds::Block, "BlockSummary", "modes/block"},
};

/// Fills the parent with the stored theme's picture.
Image& AddCloth(SceneObject& parent, std::string name);
/// The cloth on a canvas of its own, behind the world and following the camera.
Image& AddTable();
/// What the scenes before the menu show behind the table, so the window shows it too while they come.
inline constexpr Color StartBackground = style::Colors::Night;
/// For a scene that has no world to look at. Its background is `StartBackground`.
void AddStillCamera();

SceneObject& AddLogo(SceneObject& canvas, Vec2 position);

}  // namespace zezavedi::game
