// The support service. Its help centre is assets/help/<locale>.json, and a ticket goes no further than the
// folder "tickets" on the phone.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "sdk/java/JavaValue.h"
#include "sdk/support/SupportDesk.h"

namespace zezavedi::device {

class Phone;

/// Below the phone's folder, each ticket as `NUMBER.json`.
inline constexpr std::string_view TicketsFolder = "tickets";
std::string TicketName(int number);
bool IsTicketName(std::string_view name);

class SupportDesk : public sdk::ISupportDesk {
public:
    explicit SupportDesk(Phone& phone);

    Task<> Initialize(const sdk::DeskSettings& settings) override;
    void ForgetUser() override;
    void SetAnonymousIdentity(const sdk::TicketRequester& identity) override;
    Task<std::vector<sdk::HelpCategory>> Categories() override;
    Task<std::vector<sdk::HelpSection>> Sections() override;
    Task<std::vector<sdk::HelpArticle>> Articles(std::int64_t sectionId) override;
    Task<std::optional<std::string>> PickAttachment() override;
    Task<> CreateRequest(const sdk::TicketRequest& request,
                         const std::vector<std::string>& attachments) override;

private:
    /// A call that needs the service. `produce` runs on the phone's thread.
    template <class Produce>
    auto Request(std::string_view call, const sdk::JavaArguments& arguments, Produce produce);

    Phone& _phone;
    const std::vector<std::string> _pictures;
    std::string _locale;
    sdk::TicketRequester _identity;
    std::atomic<bool> _isInitialized = false;
};

}  // namespace zezavedi::device
