/*
 * Works as a switch on the consent for ads: missing consent is given at once, existing consent is
 * withdrawn only by the revoke answer, and without an ads provider nothing happens.
 */
#include "privacy/panel/ConsentUiUtility.h"

#include "localization/LocalizationController.h"
#include "native/dialogs/NativePopups.h"

namespace zezavedi::privacy::ConsentUiUtility {

void PromptForConsentChange(IConsent& consent, Action onConsentKept) {
    IWithdrawableConsentProvider* const ads = consent.Ads();
    if (ads == nullptr) {
        return;
    }
    if (!ads->IsConsentGiven()) {
        ads->GiveConsent();
        return;
    }
    using LocalizationController::Get;
    // The revoke answer holds the bare provider pointer, so the provider must outlive the
    // question. onConsentKept belongs to the keep answer alone.
    NativePopups::Question(Get("qv_gdpr_consent_settings_popup_title"),
                           Get("qv_gdpr_consent_settings_popup_message"),
                           Get("qv_gdpr_consent_settings_popup_keep"), std::move(onConsentKept),
                           Get("qv_gdpr_consent_settings_popup_revoke"), [ads] { ads->WithdrawConsent(); });
}

}  // namespace zezavedi::privacy::ConsentUiUtility
