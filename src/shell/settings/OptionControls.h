// The controls that show and change the player's options.
#pragma once

#include "engine/async/Task.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Toggle.h"
#include "shell/settings/Configurations.h"

namespace zezavedi::game {

/// Ties a toggle to one option.
class OptionButton : public Component {
public:
    Ref<Toggle> toggle;

    void UpdateValue();
    void OnClick();

protected:
    using Getter = bool (Configurations::*)() const;
    using Flipper = void (Configurations::*)();

    OptionButton(Getter isOn, Flipper flip) : _isOn(isOn), _flip(flip) {}

private:
    void OnStart() override { UpdateValue(); }

    Getter _isOn;
    Flipper _flip;
};

class ButtonScoreHint final : public OptionButton {
public:
    ButtonScoreHint() : OptionButton(&Configurations::IsScoreHintEnabled, &Configurations::ToggleScoreHint) {}
};

class ButtonMatching final : public OptionButton {
public:
    ButtonMatching()
        : OptionButton(&Configurations::IsHandMatchingTilesEnabled, &Configurations::ToggleMatching) {}
};

class ButtonSoundVessra final : public OptionButton {
public:
    ButtonSoundVessra() : OptionButton(&Configurations::IsSoundEnabled, &Configurations::ToggleSound) {}
};

/// Makes the toggle on its object show the sound option.
class ToggleSound final : public Component {
    void OnStart() override;
};

/// A switch that shows the sound option: its object's image, with a child named "ball".
class ToggleButton final : public Component {
public:
    void SetStateTo(bool on);

private:
    void OnStart() override;

    Ref<Image> _background;
    Ref<SceneObject> _ballMarker;
};

/// Hides the two aids' toggles when it starts.
class UiButtonsSettingsEnabler final : public Component {
public:
    Ref<SceneObject> toggleHint;
    Ref<SceneObject> toggleMatching;

    void ToggleEnable(bool on);
    /// Shows them once the remote configuration is ready, and from then on follows the feature switch.
    Task<> Initialize();

private:
    void OnStart() override { ToggleEnable(false); }
};

}  // namespace zezavedi::game
