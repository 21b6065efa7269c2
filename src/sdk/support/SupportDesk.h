// The customer-support service: its help centre and its tickets. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace zezavedi::sdk {

struct DeskSettings {
    std::string Url;
    std::string AppId;
    std::string ClientId;
    /// The ISO code of the language in which the help centre answers.
    std::string Locale;
    /// Whether the visit goes on as the user that the SDK has stored.
    bool ResumesUser = false;
};

// The names, titles and bodies of the help centre are HTML.

struct HelpCategory {
    std::int64_t Id = 0;
    std::string Name;
};

struct HelpSection {
    std::int64_t Id = 0;
    std::int64_t CategoryId = 0;
    std::string Name;
};

struct HelpArticle {
    std::int64_t Id = 0;
    std::int64_t SectionId = 0;
    std::string Title;
    std::string Body;
    int VoteSum = 0;
};

struct TicketRequester {
    std::string Email;
    std::string Name;
};

struct TicketField {
    std::int64_t Id = 0;
    std::string Value;
};

struct TicketRequest {
    TicketRequester Requester;
    std::string Body;
    std::string Subject;
    std::vector<std::string> Tags;
    std::vector<TicketField> CustomFields;
};

/// A request fails while the SDK is not initialised, and when the service cannot be reached.
class ISupportDesk {
public:
    virtual ~ISupportDesk() = default;

    virtual Task<> Initialize(const DeskSettings& settings) = 0;
    virtual void ForgetUser() = 0;
    virtual void SetAnonymousIdentity(const TicketRequester& identity) = 0;

    virtual Task<std::vector<HelpCategory>> Categories() = 0;
    virtual Task<std::vector<HelpSection>> Sections() = 0;
    virtual Task<std::vector<HelpArticle>> Articles(std::int64_t sectionId) = 0;

    /// Lets the player choose one of the device's pictures, and answers with its name.
    virtual Task<std::optional<std::string>> PickAttachment() = 0;
    virtual Task<> CreateRequest(const TicketRequest& request,
                                 const std::vector<std::string>& attachments) = 0;
};

}  // namespace zezavedi::sdk
