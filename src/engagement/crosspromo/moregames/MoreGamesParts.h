// The components beside the more-games strip on its object, which make, fill and move its icons.
#pragma once

#include "engagement/crosspromo/moregames/UiMoreGamesAppIconButton.h"
#include "engine/scene/Template.h"

namespace zezavedi {
class ScrollView;
class Scrollbar;
}  // namespace zezavedi

namespace zezavedi::engagement {

class UiMoreGamesIconsPanelFactory final : public Component {
public:
    static constexpr float ReferenceResolutionHeightRatio = 1.0F / 1386;

    Template templateIconButton;
    /// Its content lays the icons out in a row.
    Ref<ScrollView> scrollView;
    /// What is drawn around the icons; hidden when there are none.
    Ref<SceneObject> frame;
    Color fontColor = Color::Hex(0x000000);
    std::vector<Ref<UiMoreGamesAppIconButton>> buttons;

    /// In the place of those there are.
    void CreateButtons(std::size_t count);
    /// Only the first call does anything.
    void SizeButtons();

    /// Of more than four icons, half of the fifth shows, so that the strip is seen to go on.
    static float IconWidth(Vec2 stripSize, std::size_t count);

private:
    bool _hasButtonSizeBeenSet = false;
};

class UiMoreGamesIconsPanelInitializer final : public Component {
public:
    bool iconsWithShadow = true;
    /// For a game that is not installed.
    ClickOperationType defaultOperationType = ClickOperationType::None;

    bool IsInitialized() const { return _isInitialized; }
    /// Builds the icons from the games as they are now. Only the first call does anything.
    void Initialize();

private:
    void OnCreate() override;

    bool _isInitialized = false;
};

class UiMoreGamesIconsPanelAnimations final : public Component, public IconsPanelMotion {
public:
    /// Holds the whole strip.
    Ref<SceneObject> content;
    Ref<Scrollbar> hScroll;
    bool shouldScrollBackAndforth = true;
    /// These take taps only while the strip is open.
    std::vector<Ref<Image>> toggleInteractionImages;

    void PlayOpen(bool isIgnoreTimeScale);
    void PlayClose(bool isIgnoreTimeScale);
    void CloseAtOnce();

private:
    void SetTouchable(bool touchable) const;
    void ScrollFromEndToStart(std::size_t iconCount);

    Tween _scroll;
};

}  // namespace zezavedi::engagement
