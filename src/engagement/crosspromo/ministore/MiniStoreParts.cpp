/*
 * Fills the mini store with icons and animates them. The first opening makes the initializer ask
 * the factory for buttons, subscribe the layout to OnOpen and give each button its game. All three
 * components work on the factory's button list, whose order decides an icon's game, its delay and
 * its row. The animations read that list at each opening, so the buttons must exist before
 * PlayOpen.
 */
#include "engagement/crosspromo/ministore/MiniStoreParts.h"

#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanel.h"
#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanelLayout.h"
#include "engine/base/Log.h"
#include "engine/runtime/Screen.h"
#include "native/apps/DeviceApps.h"

namespace zezavedi::engagement {
namespace {

using Factory = UiMiniStoreIconsPanelFactory;

}  // namespace

void UiMiniStoreIconsPanelFactory::CreateButtons(std::size_t count) {
    if (!templateIconButton) {
        Log::Error("UiMiniStoreIconsPanelFactory: Invalid Template Object");
        return;
    }
    // The exchange empties the member before the old objects go, so the loop below counts up from
    // zero.
    for (const Ref<UiMiniStoreAppIconButton>& button : std::exchange(buttons, {})) {
        button->Object().Destroy();
    }
    // The new count decides here, because the list is empty by now and Scrolls() would answer for
    // no icons.
    SceneObject& parent = Scrolls(count) ? *contentLandscape : *content;
    while (buttons.size() < count) {
        buttons.emplace_back(Instantiate(templateIconButton, &parent).Get<UiMiniStoreAppIconButton>());
    }
}

void UiMiniStoreIconsPanelInitializer::Initialize() {
    using Operation = UiMiniStoreAppIconButton::ClickOperationType;
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    const std::vector<GameEntry> games = PromotedGames();
    auto& factory = *Object().Get<Factory>();
    factory.CreateButtons(Screen::Width() > Screen::Height() ? games.size()
                                                             : std::min(MaxApps, games.size()));

    auto& panel = *Object().Get<UiMiniStoreIconsPanel>();
    auto& layout = *Object().Get<UiMiniStoreIconsPanelLayout>();
    panel.OnOpen.Add(layout, [&layout] { layout.AdaptToOrientation(); });
    // Runs over the buttons and not the games: ten games on an upright screen give six buttons,
    // and a factory without a template adds none.
    for (std::size_t index = 0; index < factory.buttons.size(); ++index) {
        UiMiniStoreAppIconButton& button = *factory.buttons[index];
        button.SetOpenMethod(DeviceApps::IsInstalled(games[index].Id) ? Operation::RunApp
                                                                      : Operation::ExternalStore);
        button.Initialize(games[index], [&panel] { panel.OnIconClicked(); });
    }
}

void UiMiniStoreIconsPanelAnimations::PlayOpen(bool isIgnoreTimeScale) {
    for (const Ref<SceneObject>& part : scaledParts) {
        PopIn(*part, 0, isIgnoreTimeScale);
    }
    const Factory& factory = *Object().Get<Factory>();
    for (std::size_t index = 0; index < factory.buttons.size(); ++index) {
        PopIn(factory.buttons[index]->Object(), DelayOfIcon(index), isIgnoreTimeScale);
    }
    // Has to follow the loop, which pops in the icons from index 9 on as well.
    if (factory.useExpandMethod) {
        HideSecondRow();
    }
    background->SetActive(true);
}

void UiMiniStoreIconsPanelAnimations::PlayClose(bool isIgnoreTimeScale) {
    Tween last;
    for (const Ref<SceneObject>& part : scaledParts) {
        last = PopOut(*part, isIgnoreTimeScale);
    }
    // The event hangs on the last part's tween alone, so one closing raises it once and not three
    // times.
    last.Then([this] { OnCloseAnimationFinish.Raise(); });
    background->SetActive(false);
}

void UiMiniStoreIconsPanelAnimations::PopSecondRow() {
    const auto& buttons = Object().Get<Factory>()->buttons;
    for (std::size_t index = Factory::RowCapacity; index < buttons.size(); ++index) {
        // Delays count from the start of the second row: index 9 starts at once, index 11 after
        // two delays.
        PopIn(buttons[index]->Object(), delayBetweenIcons * static_cast<float>(index - Factory::RowCapacity),
              true);
    }
}

void UiMiniStoreIconsPanelAnimations::HideSecondRow() {
    const auto& buttons = Object().Get<Factory>()->buttons;
    for (std::size_t index = Factory::RowCapacity; index < buttons.size(); ++index) {
        Vanish(buttons[index]->Object());
    }
}

}  // namespace zezavedi::engagement
