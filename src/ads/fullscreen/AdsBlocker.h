// The one blocker that the fullscreen units share. It lasts through scene loads.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace zezavedi {
struct AdsConfiguration;
}

namespace zezavedi::ads {

class BlockerActivator;

class AdsBlocker {
public:
    /// A template without a `BlockerActivator` is logged, and then nothing is ever blocked.
    explicit AdsBlocker(const AdsConfiguration& configuration);

    void ShowBlocker(Action onTap);
    /// Without running the tap's action.
    void HideBlocker();
    bool IsShown() const;

    /// The testers' tint.
    bool IsVisible() const;
    void SetVisible(bool isVisible);

private:
    Ref<BlockerActivator> _activator;
};

}  // namespace zezavedi::ads
