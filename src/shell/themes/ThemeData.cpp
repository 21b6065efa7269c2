/*
 * Builds the list of themes from a name and a colour each, and checks an index against a list
 * before it is used.
 */
#include "shell/themes/ThemeData.h"

#include <utility>

namespace zezavedi::game {

std::vector<ThemeData> ShippedThemes() {
    const auto theme = [](const std::string& name, std::uint32_t separatorRgb) {
        // The name yields both paths: "felt" gives themes/felt and themes/felt_thumb. The
        // thumbnail serves the settings and the chooser alike.
        const Sprite thumbnail("themes/" + name + "_thumb");
        return ThemeData{Color::Hex(separatorRgb), Sprite("themes/" + name), thumbnail, thumbnail};
    };
    return {theme("felt", 0x6FE0AE),   theme("walnut", 0xF0B070), theme("midnight", 0x9DB0FF),
            theme("velvet", 0xFF93A5), theme("lagoon", 0x7FE6F5), theme("slate", 0xB8C6D1)};
}

bool HasTheme(std::span<const ThemeData> themes, int index) {
    return index >= 0 && std::cmp_less(index, themes.size());
}

const ThemeData& ThemeAt(std::span<const ThemeData> themes, int index) {
    // The list must not be empty, as the fallback is its first entry. The reference points into
    // the caller's list and lasts no longer than that.
    return themes[HasTheme(themes, index) ? index : 0];
}

}  // namespace zezavedi::game
