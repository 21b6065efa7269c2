/*
 * Builds the pop-up's three panels and switches between them. Build creates them inactive and
 * stores references to them in the component. Show opens the question, whose confirming button
 * only raises an event. Whoever listens then leads the pop-up on with ToggleLoadingScreen and,
 * after an error, ShowProcessFailed, in that order, since the latter hides nothing itself. Hide
 * turns off the box around the panels and leaves their states alone, so Show sets the question and
 * the failure notice anew.
 */
#include "privacy/deletion/DeleteAccountPopup.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "localization/LocalizationController.h"
#include "native/device/Native.h"
#include "privacy/MatchCanvas.h"
#include "style/Controls.h"

namespace zezavedi::privacy {

using namespace style;

namespace {

constexpr float EmblemSize = 88;
constexpr float DoubleTapSeconds = 0.5F;

/// A panel with an icon and a message under its title, and that much room for buttons below them.
SceneObject& AddNotice(SceneObject& popup, std::string name, std::string_view icon, const Caption& message,
                       float messageHeight, float buttonsHeight) {
    constexpr float EmblemTop = Sizes::HeaderHeight + Sizes::Padding;
    constexpr float MessageTop = EmblemTop + EmblemSize + Sizes::Gap;
    // Added up from the top: header, padding, the emblem's 88, a gap, the message, the buttons and
    // a last padding. The caller's buttonsHeight has to include the gaps between its buttons.
    const float height = MessageTop + messageHeight + buttonsHeight + Sizes::Padding;

    SceneObject& panel = AddPanel(popup, std::move(name), Centered({Sizes::DialogWidth, height}));
    AddTitle(panel, Caption::Key("qv_delete_account_title"));
    AddPicture(panel, "Emblem", icon, At(Anchor::Top, {0, -EmblemTop}, Vec2(EmblemSize)), Colors::Negative);
    AddLabel(panel, "Message", message, Fonts::Body, FromTop(MessageTop, messageHeight, Sizes::Padding));
    panel.SetActive(false);
    return panel;
}

}  // namespace

SceneObject& DeleteAccountPopup::Build(SceneObject* parent) {
    Canvas& canvas = AddCanvas("DeleteAccountPopup", Layers::Services, CanvasFit::Whole, parent);
    auto& self = canvas.Object().Add<DeleteAccountPopup>();
    self._scaler = canvas;
    // The box is separate from the canvas object that carries this component, so hiding it leaves
    // the component's own object active.
    self._popup = AddBox(canvas.Object(), "Popup");
    AddBackdrop(*self._popup);
    self.AddConfirmationScreen();
    self.AddLoadingScreen();
    self.AddFailureScreen();
    return canvas.Object();
}

void DeleteAccountPopup::Show() {
    Object().BringToFront();
    _processFailed->SetActive(false);
    _confirmationScreen->SetActive(true);
    // The lock is set before the box becomes visible, so the confirming button is never on screen
    // and live too early.
    OutlastDoubleTap();
    _popup->SetActive(true);
    MatchCanvas(*_scaler, Native::IsPhone() ? Side::Width : Side::Height);
    Input::Capture(*_popup, [this] { OnBack(); });
}

void DeleteAccountPopup::Hide() {
    _popup->SetActive(false);
}

void DeleteAccountPopup::ToggleLoadingScreen(bool status, std::string_view localizedText,
                                             std::string_view fallbackText) {
    // Happens for either status, so switching the loading screen off does not bring the question
    // back.
    _confirmationScreen->SetActive(false);
    _loadingScreen->SetActive(status);
    _loadingStatus->SetText(LocalizationController::Get(localizedText, fallbackText));
}

void DeleteAccountPopup::ShowProcessFailed() {
    _processFailed->SetActive(true);
}

void DeleteAccountPopup::ReadMore() const {
    Native::OpenUrl(ReadMoreUrl);
}

void DeleteAccountPopup::AddConfirmationScreen() {
    constexpr float MessageHeight = 240;
    constexpr float LinkHeight = 64;
    // The link stands on top of the confirming button. Its upper edge is at padding, button, gap
    // and link height, which is just where the message ends, because AddNotice is given the same
    // link, gap and button heights.
    constexpr float LinkLevel = Sizes::Padding + Sizes::ButtonHeight + Sizes::Gap;

    SceneObject& panel =
        AddNotice(*_popup, "Confirmation", Icons::Trash, Caption::Key("qv_delete_account_message"),
                  MessageHeight, LinkHeight + Sizes::Gap + Sizes::ButtonHeight);
    AddCloseButton(panel).Clicked.Add(*this, [this] { Hide(); });
    AddTextButton(panel, "ReadMore", Caption::Key("qv_delete_account_read_more"),
                  FromBottom(LinkLevel, LinkHeight, Sizes::Padding), Fonts::Line.Colored(Colors::Gold))
        .Clicked.Add(*this, [this] { ReadMore(); });
    AddButton(panel, "Confirm", Caption::Key("qv_delete_account_confirm"), Buttons::Danger,
              FromBottom(Sizes::Padding, Sizes::ButtonHeight, Sizes::Padding))
        .Clicked.Add(*this, [this] { OnConfirmButtonClicked.Raise(); });
    _confirmationScreen = panel;
    // The group is on the whole panel, so the lock in OutlastDoubleTap holds for the close button
    // and the link as well.
    _confirmationInput = panel.Add<CanvasGroup>();
}

void DeleteAccountPopup::AddLoadingScreen() {
    constexpr float StatusHeight = 80;
    constexpr float Margin = 1.5F * Sizes::Padding;

    // The status starts one padding from the bottom but the height allows one and a half, so half
    // a padding stays free between the spinner and the text.
    SceneObject& panel = AddPanel(
        *_popup, "Loading", Centered({Sizes::DialogWidth, Margin + EmblemSize + StatusHeight + Margin}));
    AddSpinner(panel, At(Anchor::Top, {0, -Margin}, Vec2(EmblemSize)));
    _loadingStatus =
        AddLabel(panel, "Status", {}, Fonts::Body, FromBottom(Sizes::Padding, StatusHeight, Sizes::Padding));
    panel.SetActive(false);
    _loadingScreen = panel;
}

void DeleteAccountPopup::AddFailureScreen() {
    constexpr float MessageHeight = 130;

    SceneObject& panel =
        AddNotice(*_popup, "ProcessFailed", Icons::Info, Caption::Key("qv_delete_account_failed"),
                  MessageHeight, Sizes::ButtonHeight);
    AddButton(panel, "TryAgainLater", Caption::Key("qv_delete_account_try_again_later"), Buttons::Primary,
              FromBottom(Sizes::Padding, Sizes::ButtonHeight, Sizes::Padding))
        .Clicked.Add(*this, [this] { Hide(); });
    _processFailed = panel;
}

// The confirming button comes up where the finger has just tapped, and what it does cannot be undone.
void DeleteAccountPopup::OutlastDoubleTap() {
    CanvasGroup& input = *_confirmationInput;
    input.SetInteractable(false);
    // A timer left from an earlier showing would end the new lock too soon. If the pop-up is shown
    // at 0 s and again at 0.3 s, the old timer would unlock it at 0.5 s, after only 0.2 s.
    Tweens::Cancel(input);
    Tweens::Shielded(
        Tweens::After(input, DoubleTapSeconds, [&input] { input.SetInteractable(true); }).Unscaled());
}

// A deletion that has been confirmed cannot be called off.
void DeleteAccountPopup::OnBack() {
    // Back still closes the question and the failure notice. While loading it is ignored, so the
    // pop-up stays to show how the deletion ends.
    if (!_loadingScreen->IsActiveSelf()) {
        Hide();
    }
}

}  // namespace zezavedi::privacy
