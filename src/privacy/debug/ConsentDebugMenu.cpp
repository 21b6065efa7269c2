// The debug page that shows the consents and answers in the player's place.
#include "contracts/privacy/IConsent.h"
#include "core/bus/IMediator.h"
#include "core/util/text/Numbers.h"
#include "debug/menu/DebugPage.h"
#include "native/device/Native.h"
#include "privacy/DebugPages.h"

namespace zezavedi::privacy {
namespace {

// Reads the consents through IConsent. The two accept buttons go through the mediator, while the
// ads buttons act directly on the provider.
class ConsentDebugMenu final : public DebugMenuPage {
public:
    ConsentDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs, IConsent& consent,
                     IMediator& mediator)
        : DebugMenuPage(debugSystem, refs), _consent(consent), _mediator(mediator) {}

    std::string PageTitle() const override { return "Consent"; }

private:
    void BuildPage() override {
        // Fetched once per build of the page and captured by the functions below, so the provider
        // must outlive the page's controls. If it is null, the ads controls are left out and the
        // provider's name is empty.
        IWithdrawableConsentProvider* const ads = _consent.Ads();
        AddText("Terms Accepted", [this] { return BoolText(_consent.AreTermsAccepted()); });
        AddButton("Accept Terms And Targeted Ads", [this] { Answer(true); });
        // Accepts the terms and refuses targeted ads, so it also withdraws an ads consent given
        // before.
        AddButton("Accept Terms", [this] { Answer(false); });
        if (ads != nullptr) {
            AddAdsControls(*ads);
        }
        AddText("Country Code", [] { return Native::CountryCode(); });
        AddText("Is in OptIn country", [this] { return BoolText(_consent.IsOptInUser()); });
        AddText("Current provider", [ads] { return std::string(ads != nullptr ? ads->ClassName() : ""); });
    }

    void AddAdsControls(IWithdrawableConsentProvider& ads) {
        AddText("Targeted Ads Enabled", [&ads] { return BoolText(ads.IsConsentGiven()); });
        AddButton("Enable Targeted Ads", [&ads] { ads.GiveConsent(); });
        // Chosen when the page is built. Opt-in users get the form, through which they can change
        // their answer; others get a button that withdraws consent at once.
        if (_consent.IsOptInUser()) {
            AddButton("Show Consent Form", [this] { _consent.ShowConsentForm(); });
        } else {
            AddButton("Disable Targeted Ads", [&ads] { ads.WithdrawConsent(); });
        }
    }

    // Sends the event that ConsentManager listens for, so the answer is stored and reported the
    // same way as one from the player.
    void Answer(bool acceptTargetedAds) const {
        _mediator.Send(ConsentAcceptedEvent{.AcceptTargetedAds = acceptTargetedAds});
    }

    IConsent& _consent;
    IMediator& _mediator;
};
ZZ_NAMED(ConsentDebugMenu);

}  // namespace

DebugPageRegistration DeclareConsentDebugMenu() {
    return DebugPage<ConsentDebugMenu, IConsent, IMediator>();
}

}  // namespace zezavedi::privacy
