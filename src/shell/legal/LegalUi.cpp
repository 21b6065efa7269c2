/*
 * Shows the legal page and fits its consent controls to the regime of the ads consent provider.
 * The regime is read at each enabling, while the buttons and consent events are connected once, in
 * OnStart. Appear and Hide also keep ButtonBackController's record in step with the panel.
 */
#include "shell/legal/LegalUi.h"

#include "contracts/Services.h"
#include "contracts/engagement/ICustomerSupport.h"
#include "contracts/privacy/IConsent.h"
#include "contracts/privacy/IDeleteAccount.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "native/device/Native.h"
#include "privacy/panel/ConsentUiUtility.h"
#include "shell/flow/ButtonBackController.h"
#include "shell/panels/PanelMotion.h"

namespace zezavedi::game {

void LegalUi::OnEnable() {
    const IWithdrawableConsentProvider* adsConsent = Services::Consent()->Ads();
    // Without an ads provider the regime is None, which hides both the form's button and the
    // toggle.
    const ConsentType regime = adsConsent != nullptr ? adsConsent->ConsentType() : ConsentType::None;
    concentButton->Object().SetActive(regime == ConsentType::Ump);
    targetedAds->SetActive(regime == ConsentType::TargetedAds);
}

void LegalUi::OnStart() {
    // The toggle takes no input of its own. It starts from the provider's current answer and then
    // follows the provider's events, so it changes when the consent does and not when it is
    // tapped.
    toggle->SetInteractable(false);
    if (IWithdrawableConsentProvider* adsConsent = Services::Consent()->Ads()) {
        toggle->SetOn(adsConsent->IsConsentGiven());
        adsConsent->OnConsentGiven().Add(*this, [this] { toggle->SetOn(true); });
        adsConsent->OnConsentWithdrawn().Add(*this, [this] { toggle->SetOn(false); });
    }

    backButton->Clicked.Add(*this, [this] { OnBackButtonPressed(); });
    terms->Clicked.Add(*this, ShowPopupForTerms);
    privacy->Clicked.Add(*this, ShowPopupForPrivacy);
    deleteAccountButton->Clicked.Add(*this, ShowDeleteAccount);
    hiddenButton->Clicked.Add(
        *this, [] { privacy::ConsentUiUtility::PromptForConsentChange(*Services::Consent()); });
    concentButton->Clicked.Add(*this, [] { Services::Consent()->ShowConsentForm(); });
}

void LegalUi::Appear() {
    ButtonBackController::Instance()->GoState(ScreensZezavedi::SettingsPage2);
    ScaleIn(Object(), *panelView);
}

void LegalUi::Hide() {
    // The record returns to page 1 in the callback given to the closing motion. Until then it says
    // page 2, where PressBackButton ignores the key. GoSettingsPage1 also clears jumpedPage1.
    ScaleOut(Object(), *panelView, [] { ButtonBackController::Instance()->GoSettingsPage1(); });
}

void LegalUi::ShowPopupForTerms() {
    // The address is read from the configuration at each click, not kept from the start.
    Native::OpenUrl(Services::Configurations()->Get<CoreConfiguration>().UserAgreementLink);
}

void LegalUi::ShowPopupForPrivacy() {
    Native::OpenUrl(Services::Configurations()->Get<CoreConfiguration>().PrivacyAndPolicyLink);
}

void LegalUi::ShowDeleteAccount() {
    Services::DeleteAccount()->ShowPopup();
}

void ButtonContactUs::Click() {
    Services::CustomerSupport()->OpenContactUs();
}

}  // namespace zezavedi::game
