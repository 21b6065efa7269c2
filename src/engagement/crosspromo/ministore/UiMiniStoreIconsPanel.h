// The mini store: a grid of the studio's other games. There is one for the whole run, and it finds its
// initializer and its animations on its own object.
#pragma once

#include <string>
#include <vector>

#include "contracts/ads/AdVisibilityBan.h"
#include "core/runtime/SingletonComponent.h"
#include "engine/base/Event.h"

namespace zezavedi {
class Button;
class CanvasGroup;
}  // namespace zezavedi

namespace zezavedi::engagement {

class UiMiniStoreIconsPanel final : public SingletonComponent<UiMiniStoreIconsPanel> {
public:
    UiMiniStoreIconsPanel() { DontDestroyOnSceneLoad = true; }

    Event<> OnOpen;
    Event<> OnClose;
    Event<> OnCloseAnimationFinish;
    std::vector<Ref<Button>> closeButtons;
    /// On the object that holds all that is seen, and takes the back key while the store shows.
    Ref<CanvasGroup> input;

    bool IsOpened() const { return _isOpened; }
    /// The location may be empty.
    void Open(const std::string& crossPromoLocation, bool isIgnoreTimeScale);
    void Close(bool isIgnoreTimeScale);
    void OpenPanel() { Open({}, true); }
    void ClosePanel() { Close(true); }
    void OnIconClicked() { _iconClicked = true; }

private:
    void OnAwake() override;

    AdVisibilityBan _adVisibilityBan{"CP mini store is open"};
    std::string _lastOpenFrom;
    bool _isOpened = false;
    bool _iconClicked = false;
};

/// Closed, on a canvas of its own. A copy that is built while there is a store destroys itself.
void AddMiniStore(bool useExpandMethod = false);

}  // namespace zezavedi::engagement
