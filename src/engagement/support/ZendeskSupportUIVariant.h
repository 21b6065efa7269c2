// The contact form, and the two kinds of ticket that the game files.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "sdk/support/SupportDesk.h"

namespace zezavedi {
class Button;
class Dropdown;
class Image;
class Label;
class TextField;
}  // namespace zezavedi

namespace zezavedi::engagement {

class ZendeskMainVariant;
class ZendeskUIVariant;

/// An input, with what tells the player that it cannot be sent as it is.
struct FormField {
    Ref<TextField> Input;
    Ref<Image> Frame;
    Ref<SceneObject> ValidationLabel;

    void Reset(std::string_view text) const;
    /// Passes its argument on.
    bool ShowValidity(bool isValid) const;
    /// Without white space at its ends.
    std::string Value() const;
};

class ZendeskSupportUIVariant final : public Component {
public:
    Ref<ZendeskUIVariant> ui;
    Ref<ZendeskMainVariant> main;
    Ref<SceneObject> createRequestPanel;
    /// Takes the form's place once the ticket is filed.
    Ref<SceneObject> feedbackPanel;
    FormField nameField;
    FormField emailField;
    FormField messageField;
    Ref<Dropdown> categoryDropdown;
    /// The keys of the drop-down's texts.
    std::vector<std::string> categories;
    Ref<Button> sendButton;
    Ref<Button> attachmentButton;
    Ref<Label> attachmentText;

    void InitCreateRequestPanel();
    /// Files the form's ticket, or points out what is missing.
    void Send();
    /// Asks for a picture, or takes the attached one off again.
    Task<> ToggleAttachment();
    Task<> SendAppRatingRequest(std::string message);

    static sdk::TicketRequest CreateRequest(std::string message, std::string subject);
    /// Both also tell the SDK who is writing; the first remembers it for the next form.
    sdk::TicketRequest CreateRequestWrapperObject(const std::string& userName, const std::string& email,
                                                  const std::string& message) const;
    static sdk::TicketRequest CreateRequestWrapperForRatingFakePopup(std::string message);

private:
    Task<> Submit();
    void SetEditable(bool editable);
    void SetAttachments(std::vector<std::string> attachments);

    std::vector<std::string> _attachments;
    /// Tells the answer to an earlier form's ticket from this one's.
    int _timesPrepared = 0;
};

}  // namespace zezavedi::engagement
