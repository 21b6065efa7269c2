/*
 * Builds the consent panel with a view for opt-in countries, a view for opt-out countries and a
 * waiting spinner. Both views are made whatever the country, start inactive, and are handed to
 * ConsentPanelView together with the spinner's box. The headers and the handling of links come
 * from the trimmings that the caller passes in, so this code settles only where they go.
 */
#include "privacy/panel/ConsentPanel.h"

#include "privacy/panel/ConsentPanelView.h"
#include "style/Controls.h"

namespace zezavedi::privacy {

using namespace style;

namespace {

/// A header over a card, in the middle of the screen. It is inactive until the panel chooses it.
template <class View>
std::pair<View&, SceneObject&> AddView(SceneObject& panel, std::string name, float headerHeight,
                                       float cardHeight, const ConsentPanelTrimmings& trimmings) {
    SceneObject& view =
        AddBox(panel, std::move(name), Centered({Sizes::DialogWidth, headerHeight + cardHeight}));
    view.SetActive(false);
    // The header box is one padding shorter than its share of the height, which leaves a strip
    // between it and the card.
    trimmings.AddHeader(AddBox(view, "Header", FromTop(0, headerHeight - Sizes::Padding)));
    // The component belongs to the outer box, so header and card appear and vanish together. The
    // caller fills the card.
    return {view.Add<View>(), AddPanel(view, "Card", FromBottom(0, cardHeight))};
}

LocalizedRichText& AddDisclaimer(SceneObject& card, const Font& font, const Placement& placement,
                                 const ConsentPanelTrimmings& trimmings) {
    Label& label = AddLabel(card, "Disclaimer", {}, font, placement);
    // Touches have to reach the label for the link handler on the same object to work. Its text is
    // empty until the LocalizedRichText sets it.
    label.SetTouchable(true);
    trimmings.AddLinkHandler(label.Object());
    return label.Object().Add<LocalizedRichText>();
}

OptInCountryView& AddOptInView(SceneObject& panel, const ConsentPanelTrimmings& trimmings) {
    constexpr float HeaderHeight = 220;
    constexpr float CardHeight = 850;
    constexpr float TextSize = 23;
    constexpr float AcceptLevel = Sizes::Padding + Sizes::ButtonHeight + Sizes::Gap;
    // The text gets what the title and the buttons leave of the card's fixed 850. The bottom
    // margin comes to a padding, two buttons and two gaps, so taller buttons make the text area
    // smaller.
    constexpr Insets TextMargins{Sizes::Padding, Sizes::Padding, Sizes::HeaderHeight + Sizes::Gap,
                                 AcceptLevel + Sizes::ButtonHeight + Sizes::Gap};

    // The const covers only the pair. Its members are references, so the view can still be changed
    // through them.
    const auto [view, card] =
        AddView<OptInCountryView>(panel, "OptInView", HeaderHeight, CardHeight, trimmings);
    AddTitle(card, StringIds::GdprConsentAndPrivacy);
    view.DisclaimerText = AddDisclaimer(card, Fonts::Body.Sized(TextSize), Fill(TextMargins), trimmings);
    view.AcceptButton = AddButton(card, "Accept", StringIds::GdprAccept, Buttons::Primary,
                                  FromBottom(AcceptLevel, Sizes::ButtonHeight, Sizes::Padding));
    view.NonRelevantAdsButton =
        AddButton(card, "NonRelevantAds", Caption::Key("qv_gdpr_consent_non_relevant_ads"),
                  Buttons::Secondary, FromBottom(Sizes::Padding, Sizes::ButtonHeight, Sizes::Padding));
    return view;
}

OptOutCountryView& AddOptOutView(SceneObject& panel, const ConsentPanelTrimmings& trimmings) {
    constexpr float HeaderHeight = 400;
    constexpr float PromptHeight = 116;
    constexpr float DisclaimerHeight = 124;
    constexpr float ButtonLevel = Sizes::Padding + DisclaimerHeight + Sizes::Gap;
    // Counted from the bottom: the disclaimer, the button and the prompt, with their spaces. The
    // prompt starts one padding below the top, so one padding is left between it and the button.
    constexpr float CardHeight = ButtonLevel + Sizes::ButtonHeight + PromptHeight + 2 * Sizes::Padding;

    const auto [view, card] =
        AddView<OptOutCountryView>(panel, "OptOutView", HeaderHeight, CardHeight, trimmings);
    // Unlike the disclaimer, the prompt is not made touchable and gets no link handler.
    view.PromptText = AddLabel(card, "Prompt", {}, Fonts::Body.Sized(Fonts::Heading.Style.FontSize),
                               FromTop(Sizes::Padding, PromptHeight, Sizes::Padding))
                          .Object()
                          .Add<LocalizedRichText>();
    view.AcceptButton = AddButton(card, "Play", Caption::Key("qv_consent_opt_out_play"), Buttons::Primary,
                                  FromBottom(ButtonLevel, Sizes::ButtonHeight, Sizes::Padding));
    view.DisclaimerText = AddDisclaimer(
        card, Fonts::Small, FromBottom(Sizes::Padding, DisclaimerHeight, Sizes::Padding), trimmings);
    return view;
}

}  // namespace

SceneObject& AddConsentPanel(SceneObject& canvas, const ConsentPanelTrimmings& trimmings) {
    constexpr float SpinnerSize = 96;
    // In the upper third, which a form that comes up from below leaves free.
    constexpr float SpinnerTop = 300;

    SceneObject& panel = AddBox(canvas, "ConsentPanel");
    auto& view = panel.Add<ConsentPanelView>();
    view.OptInCountryConsentView = AddOptInView(panel, trimmings);
    view.OptOutCountryConsentView = AddOptOutView(panel, trimmings);
    // The box is a sibling of the panel and not its child, so the spinner can turn while the panel
    // is hidden. Only the panel is returned, and the box is reached through the view.
    view.Waiting = AddBox(canvas, "Waiting");
    AddSpinner(*view.Waiting, At(Anchor::Top, {0, -SpinnerTop}, Vec2(SpinnerSize)));
    view.Waiting->SetActive(false);
    return panel;
}

}  // namespace zezavedi::privacy
