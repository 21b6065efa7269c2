// The first thing that a new player sees. It only sends the answer; the consent module stores it.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "localization/components/LocalizedText.h"

namespace zezavedi::privacy {

class ASingleButtonCountryView : public Component {
public:
    Ref<Button> AcceptButton;
    /// Holds the links to the terms and to the privacy policy.
    Ref<LocalizedRichText> DisclaimerText;

    static void AcceptButtonClicked();

protected:
    void OnCreate() override;
};

/// Where targeted ads need consent beforehand: the player may accept the terms alone.
class OptInCountryView final : public ASingleButtonCountryView {
public:
    Ref<Button> NonRelevantAdsButton;

    static void NonRelevantAdsClicked();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Everywhere else, also where the UMP form asks about ads afterwards.
class OptOutCountryView final : public ASingleButtonCountryView {
public:
    Ref<LocalizedRichText> PromptText;

private:
    void OnStart() override;
};

/// Shows the view of the player's country, and closes at the first answer.
class ConsentPanelView final : public Component {
public:
    Ref<OptInCountryView> OptInCountryConsentView;
    Ref<OptOutCountryView> OptOutCountryConsentView;
    /// Beside the panel. It comes when the answer is not enough to go on at once, as while the UMP side is
    /// asked, so that the screen does not stand empty.
    Ref<SceneObject> Waiting;

private:
    void OnStart() override;
    void OnConsentAccepted();
};

}  // namespace zezavedi::privacy
