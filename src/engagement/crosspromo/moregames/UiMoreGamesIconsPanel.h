// The strip of the studio's other games under a match's result. There is one for the whole run, and it
// finds its initializer and its animations on its own object.
#pragma once

#include "core/runtime/SingletonComponent.h"
#include "engine/base/Event.h"

namespace zezavedi::engagement {

class UiMoreGamesIconsPanel final : public SingletonComponent<UiMoreGamesIconsPanel> {
public:
    UiMoreGamesIconsPanel() { DontDestroyOnSceneLoad = true; }

    Event<> OnOpen;
    Event<> OnClose;

    bool IsOpen() const { return _isOpen; }
    void Open(bool isIgnoreTimeScale);
    void Close(bool isIgnoreTimeScale);
    void OpenPanel() { Open(true); }
    void ClosePanel() { Close(true); }

private:
    void OnAwake() override;

    bool _isOpen = false;
};

/// The strip outlasts scenes. This closes it when the scene that holds the component ends.
class MoreGamesCloser final : public Component {
    void OnDestroy() override;
};

/// On a canvas of its own. A copy that is built while there is a strip destroys itself.
void AddMoreGamesStrip(int sortingOrder);

}  // namespace zezavedi::engagement
