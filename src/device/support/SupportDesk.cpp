/*
 * Plays the support service out of local material: help texts come from the resources, attachments
 * from the profile's list of pictures, and a ticket ends as a numbered JSON file in the phone's
 * folder. The help lists and CreateRequest go through Request, which insists on an answered
 * Initialize and on a network before it does the work. They copy the locale or the identity when
 * called, so a later change does not touch a request under way.
 */
#include "device/support/SupportDesk.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/Phone.h"
#include "device/screen/Dialog.h"
#include "device/screen/SystemTexts.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Resources.h"
#include "engine/text/Ascii.h"

namespace zezavedi::device {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view Receiver = "SupportDesk";
constexpr std::string_view TicketEnding = ".json";

/// One of the help centre's lists; in English if it has not been translated.
Json ReadHelp(const std::string& locale, const char* list) {
    const std::optional<std::string> translated = Resources::LoadText(fmt::format("help/{}.json", locale));
    // The choice falls on the whole file: if a translation lacks the list, `at` throws and English
    // is not tried.
    return Json::parse(translated ? *translated : Resources::RequireText("help/en.json")).at(list);
}

Json ToJson(const sdk::TicketRequester& person) {
    return {{"email", person.Email}, {"name", person.Name}};
}

Json ToJson(const sdk::TicketRequest& request) {
    // Starts as an array, so that a request without custom fields gives [] and not null.
    Json fields = Json::array();
    for (const sdk::TicketField& field : request.CustomFields) {
        fields.push_back({{"id", field.Id}, {"value", field.Value}});
    }
    return {{"requester", ToJson(request.Requester)},
            {"comment", {{"body", request.Body}}},
            {"subject", request.Subject},
            {"tags", request.Tags},
            {"custom_fields", fields}};
}

/// Under the lowest number that is free, in the phone's folder of tickets and never through a link there.
void FileTicket(const std::filesystem::path& phone, const Json& ticket) {
    const Descriptor tickets = Folders::Open(phone, TicketsFolder);
    int number = 1;
    // With 1.json, 2.json and 4.json present, the ticket becomes 3.json. Whatever bears the name
    // counts as taken, not only a plain file.
    while (Folders::TypeOf(tickets, TicketName(number)) != std::filesystem::file_type::not_found) {
        ++number;
    }
    // The texts may hold broken UTF-8, at which `dump` would throw by default; `replace` writes
    // U+FFFD in its place.
    Files::WriteDurably(phone, std::filesystem::path(TicketsFolder) / TicketName(number),
                        ticket.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

std::string TicketName(int number) {
    return fmt::format("{}{}", number, TicketEnding);
}

bool IsTicketName(std::string_view name) {
    // The `min` keeps the subtraction from wrapping when a name has fewer than five characters.
    // "12.json" leaves "12" and passes; ".json" leaves nothing, which `all_of` alone would accept,
    // hence the test for empty.
    const std::string_view number = name.substr(0, name.size() - std::min(name.size(), TicketEnding.size()));
    return name.ends_with(TicketEnding) && !number.empty() && std::ranges::all_of(number, Ascii::IsDigit);
}

SupportDesk::SupportDesk(Phone& phone) : _phone(phone), _pictures(phone.Profile().Texts("pictures")) {}

template <class Produce>
auto SupportDesk::Request(std::string_view call, const sdk::JavaArguments& arguments, Produce produce) {
    return _phone.Receive(Receiver, call, arguments).AnswerTask([this, produce] {
        // Tested inside the callback, so what counts is the state when the answer is produced, not
        // when the call was made.
        if (!_isInitialized) {
            throw std::runtime_error("The support SDK is not initialised.");
        }
        if (Application::Reachability() == NetworkReachability::NotReachable) {
            throw std::runtime_error("The support service cannot be reached.");
        }
        return produce();
    });
}

Task<> SupportDesk::Initialize(const sdk::DeskSettings& settings) {
    // The locale holds from here on, the flag only from the moment the call is answered.
    _locale = settings.Locale;
    return _phone.Receive(Receiver, "Initialize", {settings.Url, settings.Locale, settings.ResumesUser})
        .AnswerTask([this] { _isInitialized = true; });
}

void SupportDesk::ForgetUser() {
    _phone.Receive(Receiver, "ForgetUser");
    // A ticket created after this carries an empty email and name as its identity.
    _identity = {};
}

// Who the player is, and what they wrote, stays out of the journal.
void SupportDesk::SetAnonymousIdentity(const sdk::TicketRequester& identity) {
    _phone.Receive(Receiver, "SetAnonymousIdentity");
    _identity = identity;
}

Task<std::vector<sdk::HelpCategory>> SupportDesk::Categories() {
    return Request("Categories", {}, [locale = _locale] {
        std::vector<sdk::HelpCategory> categories;
        for (const Json& category : ReadHelp(locale, "categories")) {
            categories.push_back({category.at("id"), category.at("name")});
        }
        return categories;
    });
}

Task<std::vector<sdk::HelpSection>> SupportDesk::Sections() {
    return Request("Sections", {}, [locale = _locale] {
        std::vector<sdk::HelpSection> sections;
        for (const Json& section : ReadHelp(locale, "sections")) {
            sections.push_back({section.at("id"), section.at("category_id"), section.at("name")});
        }
        return sections;
    });
}

Task<std::vector<sdk::HelpArticle>> SupportDesk::Articles(std::int64_t sectionId) {
    return Request("Articles", {sectionId}, [locale = _locale, sectionId] {
        std::vector<sdk::HelpArticle> articles;
        for (const Json& article : ReadHelp(locale, "articles")) {
            // A section without articles, or one that does not exist, gives an empty list and no
            // error. Of the keys read here only "vote_sum" may be absent.
            if (article.at("section_id") == sectionId) {
                articles.push_back({article.at("id"), sectionId, article.at("title"), article.at("body"),
                                    article.value("vote_sum", 0)});
            }
        }
        return articles;
    });
}

// Goes past Request, so it needs neither Initialize nor a network. The task yields a picture's
// name, or nothing on cancel, on the back key or when the call is made to fail.
Task<std::optional<std::string>> SupportDesk::PickAttachment() {
    const Call call = _phone.Receive(Receiver, "PickAttachment");
    const Promise<std::optional<std::string>> choice;
    const auto answering = [call, choice](const std::optional<std::string>& picture) -> Action {
        return [=] {
            call.Answer([=] { choice.Resolve(picture); },
                        [choice](const std::string& /*reason*/) { choice.Resolve(std::nullopt); });
        };
    };
    Dialog picker{.Name = "PicturePicker",
                  .Shape = DialogShape::Sheet,
                  .Title = SystemText("pickerTitle"),
                  .Text = _pictures.empty() ? SystemText("pickerEmpty") : "",
                  .OnBack = answering(std::nullopt)};
    for (const std::string& picture : _pictures) {
        picker.Buttons.push_back({picture, answering(picture)});
    }
    // Added after the pictures, so cancel is the button with the filled look. It shares the back
    // key's action.
    picker.Buttons.push_back({SystemText("cancel"), picker.OnBack});
    ShowDialog(std::move(picker));
    return choice.GetTask();
}

Task<> SupportDesk::CreateRequest(const sdk::TicketRequest& request,
                                  const std::vector<std::string>& attachments) {
    // The attachments are stored as the strings that were passed in; no picture is read or copied.
    const Json ticket{
        {"identity", ToJson(_identity)}, {"request", ToJson(request)}, {"attachments", attachments}};
    return Request("CreateRequest", {request.Subject, request.Tags},
                   [ticket, phone = _phone.Folder()] { FileTicket(phone, ticket); });
}

}  // namespace zezavedi::device
