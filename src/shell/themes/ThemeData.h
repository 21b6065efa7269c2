// The looks of the table among which the player chooses.
#pragma once

#include <span>
#include <vector>

#include "core/description/Declarations.h"
#include "engine/base/Color.h"
#include "engine/graphics/Sprite.h"

namespace zezavedi::game {

struct ThemeData {
    Color SeparatorColorMainMenu;
    Sprite ThemeBackground;
    Sprite ThemeThumbSettings;
    Sprite ThemeThumbPopup;

    bool operator==(const ThemeData&) const = default;
};

/// Sent at every switch, and answered on request.
struct ThemeUpdatedEvent {
    game::ThemeData ThemeData;
};
ZZ_RECORD(ThemeUpdatedEvent, (), (ThemeData));

/// A theme's position in the list is stored, so new ones go at the end.
std::vector<ThemeData> ShippedThemes();

bool HasTheme(std::span<const ThemeData> themes, int index);
/// The first theme for an index outside the list.
const ThemeData& ThemeAt(std::span<const ThemeData> themes, int index);

}  // namespace zezavedi::game
