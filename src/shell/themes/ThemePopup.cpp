/*
 * Builds one item per theme at each opening, and keeps the table blocked until the chooser is
 * hidden. A tap travels from the item's button through its callback to ClickedTheme, which renews
 * the marks and lets the layout store, show and announce the theme.
 */
#include "shell/themes/ThemePopup.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "shell/panels/PanelMotion.h"
#include "shell/themes/LayoutVessra.h"

namespace zezavedi::game {

void ThemeItemView::Setup(std::function<void(int index)> userSelectedThemeItem, int indexOfTheme,
                          const Sprite& thumbnail, bool isSelected) {
    themeInnerImage->SetSprite(thumbnail);
    _indexOfTheme = indexOfTheme;
    _userSelectedThemeItem = std::move(userSelectedThemeItem);
    SetIsSelectedIcons(isSelected);
    // Each call adds another handler, so an item is to be set up once; Show does this with items
    // it has just made.
    themeButton->Clicked.Add(*this, [this] { UserClickedOnItem(); });
}

void ThemeItemView::SetIsSelectedIcons(bool isSelected) {
    isSelectedIcon->SetEnabled(isSelected);
    isSelectedIcon2->SetActive(isSelected);
}

void ThemePopup::OnStart() {
    closeButton->Clicked.Add(*this, [this] { Hide(); });
}

void ThemePopup::Show() {
    Object().SetActive(true);
    BlockTable(true);
    parentOfThemeViews->DestroyChildren();
    // Cleared together with the objects, or ClickedTheme would go through items that have been
    // destroyed.
    _generatedListItemViews.clear();

    const std::vector<ThemeData>& themes = layoutVessra->themes;
    for (int index = 0; std::cmp_less(index, themes.size()); ++index) {
        const Ref item = Instantiate(themeViewTemplate, parentOfThemeViews.Get()).Get<ThemeItemView>();
        // The item reports its position in the layout's list, the same number that is stored as
        // the current layout.
        item->Setup([this](int chosen) { ClickedTheme(chosen); }, index, themes[index].ThemeThumbPopup,
                    index == LayoutVessra::CurrentLayout());
        _generatedListItemViews.push_back(item);
    }
}

void ThemePopup::Hide() {
    Object().SetActive(false);
    // Later in the frame, or the table would take the tap that closed the chooser.
    Tweens::After(*this, 0, [] { BlockTable(false); });
}

void ThemePopup::ClickedTheme(int index) {
    // Every item gets the index, so the previous choice loses its mark in the same pass.
    for (const Ref<ThemeItemView>& item : _generatedListItemViews) {
        item->ClickedThemeOfIndex(index);
    }
    layoutVessra->SwitchBackgroundTo(index);
}

}  // namespace zezavedi::game
