/*
 * Asks a new player about the terms and targeted ads, in one of two views chosen by country. A
 * button sends its answer as a ConsentAcceptedEvent through the mediator, and the panel listens
 * for the same event, so the buttons need no reference to the panel. On start the panel hides
 * itself if the terms are accepted already; otherwise it listens and turns one view on. The first
 * answer closes it, and Waiting follows after a short delay.
 */
#include "privacy/panel/ConsentPanelView.h"

#include "contracts/Services.h"
#include "contracts/privacy/ConsentUtilities.h"
#include "contracts/privacy/IConsent.h"
#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "engine/tween/Tween.h"
#include "localization/LocalizationController.h"
#include "native/device/Native.h"

namespace zezavedi::privacy {
namespace {

constexpr std::string_view OptInDisclaimerKey = "qv_gdpr_consent_opt_in_disclaimer";
constexpr std::string_view OptInDisclaimerFallback =
    "By playing our game, you confirm you accept our privacy policy and terms and conditions.\n\n"
    "<link=\"{0}\"><u>Terms of Service</u></link>        <link=\"{1}\"><u>Privacy Policy</u></link>\n\n"
    "This app uses targeted advertising. Click 'Accept' to confirm you're happy for us to share your data "
    "with our partners, so you get personalised ads. You're also confirming you're over 16, and that you "
    "understand some of the ads might not be relevant.\n\n"
    "You can change your mind later within the settings of the app. And you can find out more about our "
    "partners and how we use your data in our Privacy Policy.";

constexpr std::string_view OptOutPromptKey = "qv_consent_opt_out_prompt";
constexpr std::string_view OptOutPromptFallback = "Press 'Play' to start playing \n{0}";
constexpr std::string_view OptOutDisclaimerKey = "qv_consent_opt_out_disclaimer";
constexpr std::string_view OptOutDisclaimerFallback =
    "By pressing \"Play\", I confirm that I have read and accepted the\n"
    "<link=\"{0}\"><u>Terms & Conditions</u></link> and <link=\"{1}\"><u>Privacy Policy</u></link>";

// Both disclaimers rely on this order: {0} is the user agreement and {1} the privacy policy.
// Swapped, each link would open the other document.
std::vector<std::string> LegalLinks() {
    const auto& core = Services::Configurations()->Get<CoreConfiguration>();
    return {core.UserAgreementLink, core.PrivacyAndPolicyLink};
}

// Either value accepts the terms; the flag only says whether targeted ads are accepted as well.
void SendAnswer(bool acceptTargetedAds) {
    Services::Mediator()->Send(ConsentAcceptedEvent{.AcceptTargetedAds = acceptTargetedAds});
}

}  // namespace

void ASingleButtonCountryView::AcceptButtonClicked() {
    SendAnswer(true);
}

void ASingleButtonCountryView::OnCreate() {
    AcceptButton->Clicked.Add(*this, AcceptButtonClicked);
}

void OptInCountryView::NonRelevantAdsClicked() {
    SendAnswer(false);
}

void OptInCountryView::OnCreate() {
    // The base connects AcceptButton. Without this call only the button for non-relevant ads would
    // answer.
    ASingleButtonCountryView::OnCreate();
    NonRelevantAdsButton->Clicked.Add(*this, NonRelevantAdsClicked);
}

void OptInCountryView::OnStart() {
    DisclaimerText->SetLocalizationKey(OptInDisclaimerKey, OptInDisclaimerFallback, LegalLinks());
}

void OptOutCountryView::OnStart() {
    PromptText->SetLocalizationKey(OptOutPromptKey, OptOutPromptFallback,
                                   {LocalizationController::AppName()});
    DisclaimerText->SetLocalizationKey(OptOutDisclaimerKey, OptOutDisclaimerFallback, LegalLinks());
}

void ConsentPanelView::OnStart() {
    // Leaves before listening, so a player who has accepted before gets neither a view nor Waiting
    // from here.
    if (Services::Consent()->AreTermsAccepted()) {
        Object().SetActive(false);
        return;
    }
    Services::Mediator()->InvokeOrListen<ConsentAcceptedEvent>(*this, &ConsentPanelView::OnConsentAccepted);

    const bool isOptIn = ConsentUtilities::IsOptInUser(Native::CountryCode());
    // The two calls use opposite values, so exactly one view is active.
    OptInCountryConsentView->Object().SetActive(isOptIn);
    OptOutCountryConsentView->Object().SetActive(!isOptIn);
}

void ConsentPanelView::OnConsentAccepted() {
    constexpr float WaitingDelaySeconds = 0.5F;

    // Stops listening first, so that a second answer can't start the delay again.
    Services::Mediator()->Unlisten<ConsentAcceptedEvent>(*this);
    Object().SetActive(false);
    // Waiting has to lie outside the panel's object, which is inactive by now and would keep a
    // child hidden.
    Tweens::After(*this, WaitingDelaySeconds, [this] { Waiting->SetActive(true); }).Unscaled();
}

}  // namespace zezavedi::privacy
