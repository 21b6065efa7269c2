/*
 * Keeps the pages of the support UI as a trail whose last entry is the one that shows. Opening
 * starts a new trail and bans the banners; ShowPage adds to it, GoBack takes one off, and closing
 * empties it and lifts the ban. An empty trail means closed, so the UI has to be opened before any
 * page can be shown.
 */
#include "engagement/support/ZendeskUIVariant.h"

#include "contracts/Services.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "engagement/support/ZendeskHelpCenterUIVariant.h"
#include "engagement/support/ZendeskSupportUIVariant.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "localization/LocalizationController.h"

namespace zezavedi::engagement {

void ZendeskUIVariant::OpenHelpCenter() {
    Open(SupportPage::HelpCenter);
    helpCenter->Load();
}

void ZendeskUIVariant::OpenSupportForm() {
    Open(SupportPage::Form);
    supportForm->InitCreateRequestPanel();
}

void ZendeskUIVariant::SendAppRatingMessage(const std::string& message) {
    supportForm->SendAppRatingRequest(message);
}

void ZendeskUIVariant::CloseButton() {
    _trail.clear();
    view->SetActive(false);
    LiftBan();
}

void ZendeskUIVariant::ShowPage(SupportPage page) {
    // An answer may come after the player has closed the UI.
    if (!_trail.empty() && _trail.back() != page) {
        _trail.push_back(page);
        ShowTopPage();
    }
}

void ZendeskUIVariant::GoBack() {
    if (_trail.size() <= 1) {
        CloseButton();
        return;
    }
    _trail.pop_back();
    ShowTopPage();
}

void ZendeskUIVariant::ShowError(Action retry) {
    _retry = std::move(retry);
    ShowPage(SupportPage::Error);
}

// Going back first takes the error page off, so {Form, Error} becomes {Form} and a second failure
// can push the error page again. The action is moved out before it runs, so that a ShowError
// during the call can store a new one.
void ZendeskUIVariant::Retry() {
    GoBack();
    std::exchange(_retry, {})();
}

void ZendeskUIVariant::OnDestroy() {
    LiftBan();
}

void ZendeskUIVariant::Open(SupportPage firstPage) {
    Services::AdVisibilityBanManager()->BanFooterAndMrec(_popupOnScreenBan);
    _trail = {firstPage};
    ShowTopPage();
    view->SetActive(true);
    Input::Capture(*view, WhileAlive(*this, [this] { GoBack(); }));
}

void ZendeskUIVariant::ShowTopPage() {
    const SupportPage top = _trail.back();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        pages[index]->SetActive(index == static_cast<std::size_t>(top));
    }
    backButton->SetActive(_trail.size() > 1);
    // The whole trail is searched, so an error page reached from the form keeps the form's title.
    const bool isWriting = std::ranges::count(_trail, SupportPage::Form) > 0;
    title->SetText(LocalizationController::Get(isWriting ? "ContactUs" : "support_help_center"));
}

void ZendeskUIVariant::LiftBan() {
    if (IAdVisibilityBanManager* bans = Services::AdVisibilityBanManager()) {
        bans->UnbanFooterAndMrec(_popupOnScreenBan);
    }
}

}  // namespace zezavedi::engagement
