// The module of tracking authorization, on iOS. It asks after the consent answers, and its post-init step
// lasts until the status is settled.
#pragma once

#include <memory>

#include "contracts/privacy/IAtt.h"
#include "engine/async/Task.h"
#include "privacy/tracking/IAttProvider.h"

namespace zezavedi::privacy {

namespace AttProviderFactory {
/// The provider of the running platform.
std::unique_ptr<IAttProvider> Create();
}  // namespace AttProviderFactory

class Att final : public IAtt, public Owner {
public:
    Att();
    explicit Att(std::unique_ptr<IAttProvider> provider);

    Event<> OnAttShown;
    Event<AttStatus> OnAttStatusChanged;

    Task<> PostInit(CancellationToken token);

    AttStatus CurrentAttStatus() const override { return _currentAttStatus; }
    std::string ProviderVersion() const override { return _attProvider->Version(); }
    bool IsAttAnswered() const override { return _attProvider->IsAttAnswered(); }
    const IAttProvider& Provider() const { return *_attProvider; }

    void TryShowPopup();
    void NotifyInitFinished(AttStatus status);

private:
    void OnPopupClosed(bool accepted);

    std::unique_ptr<IAttProvider> _attProvider;
    AttStatus _currentAttStatus = AttStatus::NotDetermined;
};
ZZ_MODULE(Att);

}  // namespace zezavedi::privacy
