/*
 * Settles the tracking status at start-up. PostInit shows the prompt or skips it, then waits until
 * the status leaves NotDetermined. A provider that handles no prompt gives Disabled at once;
 * otherwise the answer, raised by the popup or read from the provider, goes through OnPopupClosed
 * to NotifyInitFinished.
 */
#include "privacy/tracking/Att.h"

#include "contracts/privacy/IConsent.h"
#include "core/startup/Module.h"
#include "native/device/Native.h"
#include "privacy/Modules.h"
#include "privacy/WaitForAnswer.h"
#include "privacy/tracking/EditorAttProvider.h"

namespace zezavedi::privacy {

std::unique_ptr<IAttProvider> AttProviderFactory::Create() {
    if (Native::IsEditor()) {
        return std::make_unique<EditorAttProvider>();
    }
    return std::make_unique<AndroidAttProvider>();
}

Att::Att() : Att(AttProviderFactory::Create()) {}

Att::Att(std::unique_ptr<IAttProvider> provider) : _attProvider(std::move(provider)) {
    _attProvider->Initialize();
}

Task<> Att::PostInit(CancellationToken token) {
    TryShowPopup();
    const auto isSettled = [this] { return _currentAttStatus != AttStatus::NotDetermined; };
    return WaitForAnswer(*this, isSettled, std::move(token));
}

void Att::TryShowPopup() {
    if (!_attProvider->DoesHandleAtt()) {
        NotifyInitFinished(AttStatus::Disabled);
        return;
    }
    // Subscribed before the prompt is requested, so that an answer raised during that call is not
    // missed.
    _attProvider->OnAttPopupClosed.Add(*this, [this](bool accepted) { OnPopupClosed(accepted); });
    if (_attProvider->ShowAttPopup()) {
        OnAttShown.Raise();
    } else {
        // No prompt means no closing event, and PostInit would go on waiting without this call.
        OnPopupClosed(_attProvider->IsAttAccepted());
    }
}

void Att::NotifyInitFinished(AttStatus status) {
    // Stored first, so that a listener reading CurrentAttStatus gets the new value.
    _currentAttStatus = status;
    OnAttStatusChanged.Raise(status);
}

void Att::OnPopupClosed(bool accepted) {
    _attProvider->OnAttPopupClosed.Remove(*this);
    NotifyInitFinished(accepted ? AttStatus::Accepted : AttStatus::Declined);
}

ModuleDeclaration DeclareAtt() {
    return Module<Att>({.Platform = PlatformConfigurations::Ios})
        .Provides<IAtt>()
        .PostInit<IConsent>(&Att::PostInit);
}

}  // namespace zezavedi::privacy
