/*
 * Fetches the promoted games from the service and drives the icons that show them. A button is
 * bound once to a game and to its panel's event, and acts on each opening, while
 * `IconsPanelMotion` scales objects in and out.
 */
#include "engagement/crosspromo/PromotedGames.h"

#include "contracts/Services.h"
#include "contracts/engagement/ICrossPromo.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"

namespace zezavedi::engagement {
namespace {

Tween ScaleTo(SceneObject& target, float scale, float seconds, bool isIgnoreTimeScale) {
    const Tween tween = Tweens::Shielded(Tweens::Scale(target, scale, seconds));
    return isIgnoreTimeScale ? tween.Unscaled() : tween;
}

}  // namespace

std::vector<GameEntry> PromotedGames() {
    const ICrossPromo* service = Services::CrossPromo();
    return service ? service->Entries() : std::vector<GameEntry>();
}

void AppIconButton::Hide() {
    Object().SetActive(false);
    _sendsImpressions = false;
}

void AppIconButton::Bind(GameEntry entry, Event<>& onPanelOpen) {
    _appData = std::move(entry);
    // The entry is examined when the panel opens, not when it is bound.
    onPanelOpen.Add(*this, [this] {
        if (_appData.IsEmpty()) {
            return;
        }
        if (_sendsImpressions) {
            SendImpression();
        }
        RefreshView();
    });
    button->Clicked.Add(*this, [this] { OnTap(); });
}

void AppIconButton::RefreshView() {
    icon->SetSprite(Sprite(_appData.Icon));
    appName->SetText(_appData.AppName);
}

float IconsPanelMotion::DelayOfIcon(std::size_t earlierIcons) const {
    // With the defaults, the icon after two others waits 0.4 + 0.15 * 2 = 0.7 seconds.
    return delayOpen + delayBetweenIcons * static_cast<float>(earlierIcons);
}

void IconsPanelMotion::PopIn(SceneObject& target, float delay, bool isIgnoreTimeScale) const {
    // Sets the scale to 0 at once, so the target stays invisible during the delay.
    Vanish(target);
    ScaleTo(target, 1, timeScaleOpen, isIgnoreTimeScale).Eased(easeOpen).Delayed(delay);
}

Tween IconsPanelMotion::PopOut(SceneObject& target, bool isIgnoreTimeScale) const {
    // Stops a pop-in still waiting or running, which would scale the target up again.
    Tweens::Cancel(target);
    return ScaleTo(target, 0, timeScaleClose, isIgnoreTimeScale).Eased(easeClose);
}

void IconsPanelMotion::Vanish(SceneObject& target) {
    Tweens::Cancel(target);
    target.SetLocalScale(0);
}

}  // namespace zezavedi::engagement
