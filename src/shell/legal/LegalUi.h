// The settings' second page: the terms, the privacy policy, the ads consent and the account's deletion.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace zezavedi::game {

class LegalUi final : public Component {
public:
    Ref<SceneObject> panelView;
    Ref<Button> backButton;
    Ref<Button> terms;
    Ref<Button> privacy;
    Ref<Button> deleteAccountButton;
    /// Where the consent form applies.
    Ref<Button> concentButton;
    /// Elsewhere: a toggle that only shows the consent, under an invisible button that asks to change it.
    Ref<SceneObject> targetedAds;
    Ref<Toggle> toggle;
    Ref<Button> hiddenButton;

    void Appear();
    void Hide();
    void OnBackButtonPressed() { Hide(); }
    void CheckBackButton() { Hide(); }
    bool GetIfActive() const { return Object().IsActiveSelf(); }

    static void ShowPopupForTerms();
    static void ShowPopupForPrivacy();
    static void ShowDeleteAccount();

private:
    void OnEnable() override;
    void OnStart() override;
};

class ButtonContactUs final : public Component {
public:
    void Click();
};

class ButtonPrivacyAndPolicy final : public Component {
public:
    Vec3 PositionAndroid{};

private:
    void OnStart() override { Object().SetLocalPosition(PositionAndroid); }
};

}  // namespace zezavedi::game
