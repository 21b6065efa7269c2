/*
 * Runs the consent flow on top of the bridge and makes sure that start-up is not left waiting for
 * it. A request first updates the consent info, then shows the form if one is required, and ends
 * in MarkConsentGiven, as do its failures and the time-out of the update. Answered and given are
 * separate matters: the first is a flag kept here, the second is asked of the plug-in each time.
 * The privacy form opened by ShowConsentForm has its own time-out and does not touch that flag.
 */
#include "privacy/ump/UmpConsentProvider.h"

#include "core/storage/DataCache.h"
#include "core/util/HandledException.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "localization/LocalizationController.h"
#include "native/dialogs/NativePopups.h"
#include "privacy/ump/ConsentBridge.h"

namespace zezavedi::privacy {
namespace {

constexpr float TimeoutSeconds = 7;

void StartTimeout(Owner& timeout, Action onTimeout) {
    // Cancels the time-out still running for the same owner, so a repeated request starts again
    // with the full seven seconds.
    timeout.Renew();
    Tweens::Shielded(Tweens::After(timeout, TimeoutSeconds, std::move(onTimeout)).Unscaled());
}

}  // namespace

// What cannot be read is no consent. Were it passed on, the consent module would fail at start-up and keep
// the gate closed for good.
bool UmpConsentProvider::IsConsentGiven() const {
    try {
        return ConsentBridge::Instance().CanRequestAds();
    } catch (const std::exception&) {
        const HandledException report(std::current_exception(), "Can request ads native call failed.");
        return false;
    }
}

bool UmpConsentProvider::IsDataInitialized() const {
    return DataCache::HasData(DataKey);
}

ConsentStatus UmpConsentProvider::GetConsentStatus() const {
    switch (ConsentBridge::Instance().GetConsentStatus()) {
        case BridgeConsentStatus::NotRequired: return ConsentStatus::NotRequired;
        case BridgeConsentStatus::RequiredButNotObtained: return ConsentStatus::Required;
        case BridgeConsentStatus::Obtained: return ConsentStatus::Obtained;
        default: return ConsentStatus::Unknown;
    }
}

bool UmpConsentProvider::Initialize(bool isTermsFirstLaunch) {
    // Consent kept by the plug-in from before counts as an answer at once, even while a new
    // request is running.
    _isConsentAnswered = IsConsentGiven();
    // On a first launch of the terms with no key stored, nothing is asked here, and GiveConsent
    // starts the request later. With the key stored, or on a later launch, the request starts now.
    if (IsDataInitialized() || !isTermsFirstLaunch) {
        RequestAndShowForm();
    }
    return false;
}

void UmpConsentProvider::GiveConsent() {
    // The key means that a request has already been started, so this only settles the question.
    // Without it, this is the first request.
    if (IsDataInitialized()) {
        SaveAndMarkConsentGiven();
    } else {
        RequestAndShowForm();
    }
}

void UmpConsentProvider::ShowConsentForm(Action onFormDismissed, ConsentFormFailure onFailure) {
    const auto dismissed = [this, onFormDismissed = std::move(onFormDismissed)] {
        _formTimeout.Renew();
        if (onFormDismissed) {
            onFormDismissed();
        }
    };
    const auto failed = [this, onFailure = std::move(onFailure)](const std::string& reason) {
        _formTimeout.Renew();
        // Without a failure callback the player is not notified either.
        if (onFailure) {
            NativePopups::Notify("Could not show consent form: " + reason);
            onFailure(reason);
        }
    };
    StartTimeout(_formTimeout, [this] { ReportFormTimeout(); });
    ConsentBridge::Instance().ShowPrivacyOptionsForm(WhileAlive(*this, dismissed), WhileAlive(*this, failed));
}

void UmpConsentProvider::RequestAndShowForm() {
    // Written before any answer arrives, so a launch that ends halfway still counts as initialized
    // and the next one asks again in Initialize.
    DataCache::SaveInt(DataKey, 1);
    MakeConsentRequest([this] { ShowFormIfRequired(); });
}

void UmpConsentProvider::MakeConsentRequest(Action onSuccess) {
    const auto updated = [this, onSuccess = std::move(onSuccess)] {
        // Cancelled before the form is loaded; otherwise the time-out could settle the question
        // while the player is still reading.
        _infoTimeout.Renew();
        onSuccess();
    };
    const auto failed = [this](const std::string& reason) {
        Log::Warning("UmpConsentProvider Failed to request consent info: {}", reason);
        _infoTimeout.Renew();
        MarkConsentGiven();
    };
    // Started before the call, so that an answer arriving during it, or the catch below, has a
    // time-out to cancel.
    StartTimeout(_infoTimeout, [this] { OnConsentRequestTimeout(); });
    try {
        ConsentBridge::Instance().RequestConsentInfoUpdate(WhileAlive(*this, updated),
                                                           WhileAlive(*this, failed));
    } catch (const std::exception&) {
        const HandledException report(std::current_exception(), "Request consent info native call failed.");
        _infoTimeout.Renew();
        MarkConsentGiven();
    }
}

void UmpConsentProvider::OnConsentRequestTimeout() {
    Log::Info("[UMP] Consent request timeout.");
    // The request itself is not withdrawn. A success arriving after, say, nine seconds still leads
    // to the form, and closing that raises OnConsentGiven a second time, so listeners must cope
    // with repeats.
    MarkConsentGiven();
}

// No time-out covers this: the player may read the form for as long as they like.
void UmpConsentProvider::ShowFormIfRequired() {
    const auto closed = [this] { SaveAndMarkConsentGiven(); };
    const auto failed = [this](const std::string& reason) {
        Log::Warning("UmpConsentProvider Failed to show consent form: {}", reason);
        // A form that fails settles the question just as a closed one does. Whether ads may be
        // requested still depends on IsConsentGiven.
        SaveAndMarkConsentGiven();
    };
    try {
        ConsentBridge::Instance().LoadAndShowConsentFormIfRequired(WhileAlive(*this, closed),
                                                                   WhileAlive(*this, failed));
    } catch (const std::exception&) {
        const HandledException report(std::current_exception(),
                                      "Load and Show consent form native call failed.");
        MarkConsentGiven();
    }
}

void UmpConsentProvider::SaveAndMarkConsentGiven() {
    Log::Info("[UMP] Marking consent given.");
    DataCache::SaveInt(DataKey, 1);
    MarkConsentGiven();
}

void UmpConsentProvider::MarkConsentGiven() {
    // Set before the event, so that a listener asking IsConsentAnswered already gets true.
    _isConsentAnswered = true;
    _onConsentGiven.Raise();
}

void UmpConsentProvider::ReportFormTimeout() const {
    using LocalizationController::Get;
    OnFormRequestTimeout.Raise();
    NativePopups::Notify(Get("misc_error"), Get("qv_settings_consent_open_consent_form_error_message"),
                         Get("misc_ok"), nullptr);
}

}  // namespace zezavedi::privacy
