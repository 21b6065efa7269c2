/*
 * Builds, sizes and animates a strip of game icons that scrolls. The initializer makes one button
 * for each promoted game through the factory, and the animations walk the same button list when
 * they open. Sizing is a separate step that works once, so it has to come after the buttons are
 * made. The strip starts closed, and closing turns touches off before anything moves.
 */
#include "engagement/crosspromo/moregames/MoreGamesParts.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "native/apps/DeviceApps.h"

namespace zezavedi::engagement {

void UiMoreGamesIconsPanelFactory::CreateButtons(std::size_t count) {
    scrollView->Content().DestroyChildren();
    buttons.clear();
    // Without games the frame is hidden, so no empty strip shows.
    frame->SetActive(count > 0);
    while (buttons.size() < count) {
        buttons
            .emplace_back(
                Instantiate(templateIconButton, &scrollView->Content()).Get<UiMoreGamesAppIconButton>())
            ->SetFontColor(fontColor);
    }
}

void UiMoreGamesIconsPanelFactory::SizeButtons() {
    // The flag is set even if there are no buttons yet. Buttons made after this call keep the
    // template's size.
    if (std::exchange(_hasButtonSizeBeenSet, true)) {
        return;
    }
    const Canvas* canvas = Canvas::RootOf(Object());
    const float textScale = canvas ? canvas->Object().Size().y * ReferenceResolutionHeightRatio : 1;
    for (const Ref<UiMoreGamesAppIconButton>& button : buttons) {
        button->SetSizeScale(textScale);
        // Only the width changes. The count is at least one inside this loop, so IconWidth never
        // divides by zero here.
        button->Object().SetSize(
            {IconWidth(scrollView->Object().Size(), buttons.size()), button->Object().Size().y});
    }
    Layout::Rebuild(scrollView->Content());
}

float UiMoreGamesIconsPanelFactory::IconWidth(Vec2 stripSize, std::size_t count) {
    constexpr float MostIconsInView = 4.5F;
    constexpr float WidestIconPerHeight = 1.1F;
    const auto icons = static_cast<float>(count);
    return icons > MostIconsInView ? stripSize.x / MostIconsInView
                                   : std::min(stripSize.y * WidestIconPerHeight, stripSize.x / icons);
}

void UiMoreGamesIconsPanelInitializer::Initialize() {
    if (_isInitialized) {
        return;
    }
    const std::vector<GameEntry> games = PromotedGames();
    auto& factory = *Object().Get<UiMoreGamesIconsPanelFactory>();
    factory.CreateButtons(games.size());
    // Safe to index by game, because CreateButtons was asked for exactly that many.
    for (std::size_t index = 0; index < games.size(); ++index) {
        UiMoreGamesAppIconButton& button = *factory.buttons[index];
        button.Initialize(games[index]);
        button.SetShadow(iconsWithShadow);
        button.SetOpenMethod(DeviceApps::IsInstalled(games[index].Id) ? ClickOperationType::RunApp
                                                                      : defaultOperationType);
    }
    // Set last, so the work counts as done only once every button has its game.
    _isInitialized = true;
}

void UiMoreGamesIconsPanelInitializer::OnCreate() {
    Object().Get<UiMoreGamesIconsPanelAnimations>()->CloseAtOnce();
}

void UiMoreGamesIconsPanelAnimations::PlayOpen(bool isIgnoreTimeScale) {
    const auto& buttons = Object().Get<UiMoreGamesIconsPanelFactory>()->buttons;
    SetTouchable(true);
    // PlayClose and CloseAtOnce leave the content inactive, so it must be switched on before it
    // can pop in.
    content->SetActive(true);
    PopIn(*content, 0, isIgnoreTimeScale);
    if (shouldScrollBackAndforth) {
        ScrollFromEndToStart(buttons.size());
    }
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // The delays run backwards: of five icons, index 4 gets the first delay and index 0 the
        // last. This follows the scroll, which also starts at the end.
        PopIn(buttons[index]->Object(), DelayOfIcon(buttons.size() - 1 - index), isIgnoreTimeScale);
    }
}

void UiMoreGamesIconsPanelAnimations::PlayClose(bool isIgnoreTimeScale) {
    SetTouchable(false);
    // The content stays active until the tween ends, or the closing would not be seen.
    PopOut(*content, isIgnoreTimeScale).Then([this] { content->SetActive(false); });
}

void UiMoreGamesIconsPanelAnimations::CloseAtOnce() {
    SetTouchable(false);
    Vanish(*content);
    content->SetActive(false);
}

void UiMoreGamesIconsPanelAnimations::SetTouchable(bool touchable) const {
    for (const Ref<Image>& image : toggleInteractionImages) {
        image->SetTouchable(touchable);
    }
}

void UiMoreGamesIconsPanelAnimations::ScrollFromEndToStart(std::size_t iconCount) {
    _scroll.Cancel();
    // The tween waits for delayOpen before its first step, so the strip is put at its end right
    // away.
    hScroll->SetValue(1);
    const auto scroll = [this](float value) {
        // While a finger is down the value is skipped but the tween runs on, so after release the
        // strip goes on from where the tween has got to.
        if (!Input::IsPointerPressed()) {
            hScroll->SetValue(value);
        }
    };
    _scroll = Tweens::Value(*this, 1, 0, delayBetweenIcons * static_cast<float>(iconCount), scroll)
                  .Delayed(delayOpen);
}

}  // namespace zezavedi::engagement
