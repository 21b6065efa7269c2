/*
 * Runs the contact form and turns it, or a message from the rating popup, into a ticket for the
 * SDK. Send checks the fields and hands over to Submit, which locks the form, builds the request,
 * starts the SDK again if it had failed, and then shows either the thanks panel or the error page.
 * Preparing the form raises a counter, by which a late answer is told from one for the form now
 * showing. Starting the SDK makes it forget its user, so in both flows the identity has to be set
 * after any restart.
 */
#include "engagement/support/ZendeskSupportUIVariant.h"

#include "core/util/text/StringExtensions.h"
#include "engagement/support/ZendeskMainVariant.h"
#include "engagement/support/ZendeskUIVariant.h"
#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "localization/LocalizationController.h"
#include "sdk/Installed.h"
#include "style/Style.h"

namespace zezavedi::engagement {
namespace {

constexpr std::string_view NameKey = "zendeskName";
constexpr std::string_view EmailKey = "zendeskEmail";
constexpr Color FrameColor = Color::Hex(0xD8DCDE);
// An index into the options counted from zero, so the second category is preselected and the list
// needs at least two.
constexpr int DefaultCategory = 1;

/// Only the shape is checked: something, one at sign, and a domain with a dot inside it.
bool LooksLikeEmail(std::string_view text) {
    const std::vector<std::string> parts = Split(text, "@");
    if (parts.size() != 2 || parts[0].empty() || Contains(text, " ")) {
        return false;
    }
    const std::string& domain = parts[1];
    return Contains(domain, ".") && !domain.starts_with('.') && !domain.ends_with('.');
}

void Identify(const sdk::TicketRequester& requester) {
    auto& desk = sdk::Get<sdk::ISupportDesk>();
    desk.ForgetUser();
    desk.SetAnonymousIdentity(requester);
}

}  // namespace

void FormField::Reset(std::string_view text) const {
    Input->SetText(text);
    // Takes away the error marks that an earlier attempt to send may have left.
    ShowValidity(true);
}

bool FormField::ShowValidity(bool isValid) const {
    Frame->SetColor(isValid ? FrameColor : style::Colors::Negative);
    ValidationLabel->SetActive(!isValid);
    return isValid;
}

std::string FormField::Value() const {
    return std::string(Trim(Input->Text()));
}

// Everything that an earlier visit may have left is put back, including the lock on the controls:
// a Submit whose form has been replaced returns without unlocking them. Raising the counter is
// what tells that Submit so.
void ZendeskSupportUIVariant::InitCreateRequestPanel() {
    ++_timesPrepared;
    feedbackPanel->SetActive(false);
    createRequestPanel->SetActive(true);
    SetEditable(true);
    SetAttachments({});
    messageField.Reset("");
    emailField.Reset(Preferences::GetString(EmailKey));
    nameField.Reset(Preferences::GetString(NameKey));

    std::vector<std::string> options;
    for (const std::string& key : categories) {
        options.push_back(LocalizationController::Get(key));
    }
    categoryDropdown->SetOptions(std::move(options));
    categoryDropdown->SetValue(DefaultCategory);
}

void ZendeskSupportUIVariant::Send() {
    // Each result is kept in a variable before they are combined, so that every faulty field is
    // marked at once. Calling ShowValidity inside the condition would stop at the first fault.
    const bool hasName = nameField.ShowValidity(!nameField.Value().empty());
    const bool hasEmail = emailField.ShowValidity(LooksLikeEmail(emailField.Value()));
    const bool hasMessage = messageField.ShowValidity(!messageField.Value().empty());
    if (hasName && hasEmail && hasMessage) {
        Submit();
    }
}

Task<> ZendeskSupportUIVariant::ToggleAttachment() {
    // With a picture attached, the button only removes it and no picker opens. When the picker
    // returns nothing, the form stays as it was.
    if (!_attachments.empty()) {
        SetAttachments({});
        co_return;
    }
    const auto choice = sdk::Get<sdk::ISupportDesk>().PickAttachment();
    const std::optional<std::string> picture = co_await choice;
    if (picture) {
        SetAttachments({*picture});
    }
}

// A picture that was left on an abandoned form is no part of anonymous feedback.
Task<> ZendeskSupportUIVariant::SendAppRatingRequest(std::string message) {
    try {
        // The restart comes first because it forgets the SDK's user, while building the request
        // sets the identity that the ticket needs. A failure is only logged, so the player sees no
        // error page.
        const Task<> started = main->RetryIfFailed();
        co_await started;
        const Task<> filed = main->Provider().Submit(CreateRequestWrapperForRatingFakePopup(message), {});
        co_await filed;
    } catch (const std::exception& error) {
        Log::Warning("The rating feedback could not be filed: {}", error.what());
    }
}

sdk::TicketRequest ZendeskSupportUIVariant::CreateRequest(std::string message, std::string subject) {
    return {.Body = std::move(message), .Subject = std::move(subject)};
}

sdk::TicketRequest ZendeskSupportUIVariant::CreateRequestWrapperObject(const std::string& userName,
                                                                       const std::string& email,
                                                                       const std::string& message) const {
    // Name and address are stored before the ticket is filed, so they fill in the next form even
    // if filing fails.
    Preferences::SetString(NameKey, userName);
    Preferences::SetString(EmailKey, email);
    const sdk::TicketRequester requester{.Email = email, .Name = userName};
    Identify(requester);

    // The drop-down's value is the index of the chosen option, and the category is the translated
    // text the player saw. An index outside the options makes at() throw, which Submit catches and
    // treats as a failed filing.
    const std::string& category =
        categoryDropdown->Options().at(static_cast<std::size_t>(categoryDropdown->Value()));
    // With the message "Help" and the category "Payment", the body starts with "Help", then has a
    // line "Category: Payment", and ends with the text from GetZenDeskBody.
    sdk::TicketRequest request =
        CreateRequest(fmt::format("{} \n \nCategory: {}\n{}", message, category, Tickets::GetZenDeskBody()),
                      Tickets::GetZendeskSubject());
    request.Requester = requester;
    request.Tags = {"ticket_type_contact_us"};
    request.CustomFields = {Tickets::CategoryField(category)};
    return request;
}

sdk::TicketRequest ZendeskSupportUIVariant::CreateRequestWrapperForRatingFakePopup(std::string message) {
    sdk::TicketRequest request = CreateRequest(std::move(message), Tickets::GetZendeskSubjectForAppRating());
    request.Requester = Tickets::AppRatingRequester();
    request.Tags = {"ticket_type_app_rating"};
    Identify(request.Requester);
    return request;
}

Task<> ZendeskSupportUIVariant::Submit() {
    // The counter and the attachments are copied before the first wait, because the form can be
    // prepared again while the ticket is under way, which would change both members.
    const int form = _timesPrepared;
    const std::vector<std::string> attachments = _attachments;
    SetEditable(false);
    bool isFiled = false;
    try {
        const sdk::TicketRequest request =
            CreateRequestWrapperObject(nameField.Value(), emailField.Value(), messageField.Value());
        if (main->Status() == InitialisationStatus::Failed) {
            const Task<> started = main->InitImmediate();
            co_await started;
            // Starting made the SDK forget its user.
            Identify(request.Requester);
        }
        const Task<> filed = main->Provider().Submit(request, attachments);
        co_await filed;
        isFiled = true;
    } catch (const std::exception& error) {
        Log::Warning("The ticket could not be filed: {}", error.what());
    }
    // If the form was 1 at the start and has been reopened since, the counter is 2. This answer
    // then belongs to the old form and must not unlock the new one or switch its panels.
    if (form != _timesPrepared) {
        co_return;
    }
    SetEditable(true);
    if (isFiled) {
        createRequestPanel->SetActive(false);
        feedbackPanel->SetActive(true);
    } else if (createRequestPanel->IsActiveInHierarchy()) {
        // An error appears only while the form's panel is still visible. The retry goes through
        // Send, so the fields are read and checked again, with any changes made in between.
        ui->ShowError([this] { Send(); });
    }
}

void ZendeskSupportUIVariant::SetEditable(bool editable) {
    const std::initializer_list<Selectable*> controls = {&*nameField.Input,    &*emailField.Input,
                                                         &*messageField.Input, &*categoryDropdown,
                                                         &*sendButton,         &*attachmentButton};
    for (Selectable* control : controls) {
        control->SetInteractable(editable);
    }
}

void ZendeskSupportUIVariant::SetAttachments(std::vector<std::string> attachments) {
    // The list is changed only here, so the button's text always agrees with it.
    _attachments = std::move(attachments);
    attachmentText->SetText(_attachments.empty()
                                ? LocalizationController::Get("support_attach")
                                : FormatText(LocalizationController::Get("support_detach"), _attachments));
}

}  // namespace zezavedi::engagement
