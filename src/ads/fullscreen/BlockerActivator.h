// Covers the game while a fullscreen ad opens. If none does, the player can tap it away after a few seconds.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace zezavedi {
class Button;
class Image;
}  // namespace zezavedi

namespace zezavedi::ads {

class BlockerActivator final : public Component {
public:
    static constexpr float TimeoutInSeconds = 3;

    /// The spinner turns only until an ad has opened over it.
    BlockerActivator(Button& button, Image& image, SceneObject& spinner);

    void Show(Action onTap);
    void Hide(bool withCallback);

    /// For testers: tints the blocker red, and green once the time has run out.
    bool IsVisible = false;

private:
    void Update() override;
    void OnTap();
    float SecondsShown() const;

    Ref<Button> _button;
    Ref<Image> _image;
    Ref<SceneObject> _spinner;
    Color _ownColor;
    Action _callbackAction;
    Owner _whileShown;
    double _blockerShownTimestamp = 0;
    bool _wasAdShown = false;
};

/// The template that the shipped configuration names.
SceneObject& BuildInteractionBlocker(SceneObject* parent);

}  // namespace zezavedi::ads
