// The theme chooser and its items. A choice takes effect at once, and the chooser stays open.
#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "shell/panels/AdFreePanel.h"

namespace zezavedi::game {

class LayoutVessra;

class ThemeItemView final : public Component {
public:
    Ref<Button> themeButton;
    Ref<Image> themeInnerImage;
    /// The frame and the badge of the chosen item.
    Ref<Image> isSelectedIcon;
    Ref<SceneObject> isSelectedIcon2;

    void Setup(std::function<void(int index)> userSelectedThemeItem, int indexOfTheme,
               const Sprite& thumbnail, bool isSelected);
    void UserClickedOnItem() const { _userSelectedThemeItem(_indexOfTheme); }
    /// Marks the item if the index is its own, and unmarks it otherwise.
    void ClickedThemeOfIndex(int index) { SetIsSelectedIcons(index == _indexOfTheme); }

private:
    void SetIsSelectedIcons(bool isSelected);

    std::function<void(int index)> _userSelectedThemeItem;
    int _indexOfTheme = 0;
};

class ThemePopup final : public AdFreePanel {
public:
    ThemePopup() : AdFreePanel("ThemesPopup", BannedAds::FooterAndMrec) {}

    /// Builds an object with a `ThemeItemView`.
    Template themeViewTemplate;
    Ref<SceneObject> parentOfThemeViews;
    Ref<Button> closeButton;
    Ref<LayoutVessra> layoutVessra;

    void Show();
    void Hide();
    void ClickedTheme(int index);

private:
    void OnStart() override;

    std::vector<Ref<ThemeItemView>> _generatedListItemViews;
};

}  // namespace zezavedi::game
