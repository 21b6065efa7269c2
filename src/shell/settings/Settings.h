// The settings panel, and the button that opens it.
#pragma once

#include "shell/panels/AdFreePanel.h"

namespace zezavedi::game {

class OptionButton;

class Settings final : public AdFreePanel {
public:
    Settings() : AdFreePanel("Settings On Screen", BannedAds::FooterAndMrec) {}

    Ref<SceneObject> panelView;
    /// These two are active only while the panel is fully open.
    Ref<OptionButton> buttonScoreHint;
    Ref<OptionButton> buttonMatching;
    Ref<OptionButton> buttonSound;

    void SetOn();
    void SetOff(float seconds);
    void Close();
    bool GetIfOn() const;
    void ShowAids(bool show);
};

class ButtonSettingsGame final : public Component {
public:
    explicit ButtonSettingsGame(Settings& settings) : _settings(settings) {}

    void Click();

private:
    Ref<Settings> _settings;
};

}  // namespace zezavedi::game
