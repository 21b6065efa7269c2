// The components beside the mini store on its object, which make, fill and move its icons.
#pragma once

#include <array>

#include "engagement/crosspromo/PromotedGames.h"
#include "engagement/crosspromo/ministore/UiMiniStoreAppIconButton.h"
#include "engine/scene/Template.h"

namespace zezavedi::engagement {

class UiMiniStoreIconsPanelFactory final : public Component {
public:
    /// As many icons as one row holds without scrolling.
    static constexpr std::size_t RowCapacity = 9;

    Template templateIconButton;
    /// The grid, and the row of the list that scrolls.
    Ref<SceneObject> content;
    Ref<SceneObject> contentLandscape;
    /// Icons that the row has no room for go in a second one, which opens on demand, and nothing scrolls.
    bool useExpandMethod = false;
    std::vector<Ref<UiMiniStoreAppIconButton>> buttons;

    /// In the place of those there are.
    void CreateButtons(std::size_t count);
    /// Whether the icons are in the list that scrolls.
    bool Scrolls() const { return Scrolls(buttons.size()); }

private:
    bool Scrolls(std::size_t count) const { return count > RowCapacity && !useExpandMethod; }
};

class UiMiniStoreIconsPanelInitializer final : public Component {
public:
    /// Unless the screen is wider than it is high.
    static constexpr std::size_t MaxApps = 6;

    bool IsInitialized() const { return _isInitialized; }
    /// Builds the icons from the games and the screen as they are now. Only the first call does anything.
    void Initialize();

private:
    bool _isInitialized = false;
};

class UiMiniStoreIconsPanelAnimations final : public Component, public IconsPanelMotion {
public:
    Event<> OnCloseAnimationFinish;
    /// The grid's container, the grid, and the list that scrolls.
    std::array<Ref<SceneObject>, 3> scaledParts;
    Ref<SceneObject> background;

    void PlayOpen(bool isIgnoreTimeScale);
    void PlayClose(bool isIgnoreTimeScale);
    /// These two are for the icons that the first row has no room for.
    void PopSecondRow();
    void HideSecondRow();
};

}  // namespace zezavedi::engagement
