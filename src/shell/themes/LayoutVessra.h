// Applies the chosen theme to a scene, and holds the colours that mark things on any theme.
#pragma once

#include <vector>

#include "engine/graphics/Image.h"
#include "shell/themes/ThemeData.h"

namespace zezavedi::game {

class Settings;
class ThemePopup;

class LayoutManager : public Component {
public:
    /// The selected tile, the ends that fit, and the hints that score.
    static constexpr Color green{0, 0.82F, 0, 1};

    static constexpr Color GetGreen() { return green; }
};

class LayoutVessra : public LayoutManager {
public:
    static constexpr Color yellow_Vessra = Color::Hex(0xFFF001);
    static constexpr Color blank_Vessra = Color::Hex(0xFFFFCC);
    /// The computer's colour, and the human's.
    static constexpr Color red_Vessra = Color::Hex(0xFF8383);
    static constexpr Color blue_Vessra = Color::Hex(0xA7EDFF);

    std::vector<ThemeData> themes = ShippedThemes();
    Ref<Image> img_background;
    Ref<Image> img_thumbs;
    Ref<ThemePopup> themePopup;
    Ref<Settings> settings;

    /// The stored index, which may lie outside the list.
    static int CurrentLayout();

    /// Shows a theme without storing it. An index outside the list changes nothing.
    void SetBG(int layoutIndex);
    /// Stores, shows and announces a theme.
    void SwitchBackgroundTo(int index);
    /// Replaces the settings with the theme chooser.
    void SwitchBackground();

protected:
    void OnStart() override;
};

class LayoutVessraGame final : public LayoutVessra {};

}  // namespace zezavedi::game
