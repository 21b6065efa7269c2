// What the more-games strip and the mini store have in common: their games, their icons and their motion.
#pragma once

#include <vector>

#include "contracts/engagement/GameEntry.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace zezavedi {
class Button;
class Image;
class Label;
}  // namespace zezavedi

namespace zezavedi::engagement {

/// None, before the service exists.
std::vector<GameEntry> PromotedGames();

/// A game's picture over its name.
class AppIconButton : public Component {
public:
    Ref<Image> icon;
    Ref<Button> button;
    Ref<Label> appName;

    const GameEntry& AppData() const { return _appData; }
    void Show() { Object().SetActive(true); }
    /// Also ends its impressions.
    void Hide();

protected:
    /// From now on the icon reports itself and refreshes whenever its panel opens.
    void Bind(GameEntry entry, Event<>& onPanelOpen);

    // Neither of these two is called for an empty entry.
    virtual void SendImpression() const = 0;
    virtual void RefreshView();
    virtual void OnTap() = 0;

private:
    GameEntry _appData;
    bool _sendsImpressions = true;
};

/// Times are in seconds. The tweens outlast `Tweens::CancelAll`, as the panels outlast the game's scenes.
struct IconsPanelMotion {
    float delayOpen = 0.4F;
    float delayBetweenIcons = 0.15F;
    float timeScaleOpen = 0.4F;
    float timeScaleClose = 0.4F;
    Ease easeOpen = Ease::OutBack;
    Ease easeClose = Ease::InBack;

    /// The delay of the icon that comes after so many others.
    float DelayOfIcon(std::size_t earlierIcons) const;
    /// From nothing to its full size.
    void PopIn(SceneObject& target, float delay, bool isIgnoreTimeScale) const;
    Tween PopOut(SceneObject& target, bool isIgnoreTimeScale) const;
    static void Vanish(SceneObject& target);
};

}  // namespace zezavedi::engagement
