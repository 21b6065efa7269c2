#include "privacy/reminder/ReminderViewHandler.h"

#include "contracts/Services.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "engine/scene/Template.h"
#include "privacy/reminder/DefaultPopupView.h"

namespace zezavedi::privacy {
namespace {

/// On the view itself, so that the ads come back also when a change of scene takes the view away.
class AdsCover final : public Component {
    void OnCreate() override { Services::AdVisibilityBanManager()->BanFooterAndMrec(_ban); }
    void OnDestroy() override { Services::AdVisibilityBanManager()->UnbanFooterAndMrec(_ban); }

    const AdVisibilityBan _ban{"Show Personalized Ads Reminder"};
};

}  // namespace

void ReminderViewHandler::Show() {
    if (_view) {
        return;
    }
    _view = Instantiate(Templates::Find(_settings.TemplatePath));
    _view->Add<AdsCover>();

    const Ref popup = _view->Get<DefaultPopupView>();
    popup->SetApp(_settings.AppIcon, _settings.AppName);
    popup->OnExit.Add(*this, [this] { Hide(); });
    popup->OnGoToSettings.Add(*this, [this] {
        Hide();
        _settings.OpenSettings();
    });
}

void ReminderViewHandler::Hide() const {
    if (_view) {
        _view->Destroy();
    }
}

}  // namespace zezavedi::privacy
