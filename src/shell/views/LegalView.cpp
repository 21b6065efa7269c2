// Builds the settings' legal page.
#include "shell/legal/LegalUi.h"
#include "shell/notch/PageAdjusters.h"
#include "shell/views/Frames.h"
#include "shell/views/Views.h"

namespace zezavedi::game {

using namespace style;

// Builds the page from top to bottom and hands each control to LegalUi. The buttons get only their
// sound here, except for the contact row, which also gets its action.
LegalUi& AddLegalPage(SceneObject& canvas) {
    const Page page(canvas, "LegalPage", StringIds::ConsentPrivacyAndPolicy);
    // This adjuster is given the card alone, not the title and the close button that HandTo would
    // pass as well.
    page.Root.Add<NotchConsentAndPolicy>().parentRect = page.Card;
    auto& legal = page.Root.Add<LegalUi>();
    legal.panelView = page.View;
    legal.backButton = page.Close;

    AddPicture(page.Card, "Emblem", Icons::Shield, At(Anchor::Top, {0, -128}, {150, 150}), Colors::Gold);
    SceneObject& rows = AddBox(page.Card, "Rows", FromTop(316, 0, 26));
    StackChildren(rows);
    // Adds the row at the end of the stack, so the order of the calls is the order of the rows on
    // the page.
    const auto row = [&rows](const char* name, std::string_view icon, const Caption& caption) -> Button& {
        Button& button = AddRowButton(rows, name, icon, caption, Stacked());
        OnClick(button);
        return button;
    };

    legal.terms = row("Terms", Icons::Document, StringIds::GdprUserAgreement);
    legal.privacy = row("Privacy", Icons::Lock, StringIds::GdprPrivacyAndPolicy);
    legal.concentButton = row("ConsentForm", Icons::Ads, StringIds::GdprConsentAndPrivacy);

    legal.targetedAds = AddBox(rows, "TargetedAds", Stacked());
    legal.toggle = AddSwitch(*legal.targetedAds, "Switch", Icons::Ads, Caption::Key("TargetedAds"));
    // The clear image gives the hidden button an area of its own and leaves the switch visible. It
    // is added after the switch, in the same box, so that it lies over it.
    SceneObject& cover = AddBox(*legal.targetedAds, "ChangeConsent").Add<Image>(Color::Clear()).Object();
    legal.hiddenButton = cover.Add<Button>();
    OnClick(*legal.hiddenButton);

    Button& contact = row("ContactUs", Icons::Mail, StringIds::ContactUs);
    auto& support = contact.Object().Add<ButtonContactUs>();
    // A second handler beside the sound from `row`. The support component sits on the button's own
    // object, so the reference lasts as long as the button.
    contact.Clicked.Add(support, [&support] { support.Click(); });

    legal.deleteAccountButton = row("DeleteAccount", Icons::Trash, Caption::Key("DeleteAccount"));
    return legal;
}

}  // namespace zezavedi::game
