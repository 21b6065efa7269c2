// What a ticket says about the game and the device, besides the player's own words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/description/Containers.h"
#include "engine/base/Owner.h"
#include "sdk/support/SupportDesk.h"

namespace zezavedi {
class IMediator;
}

namespace zezavedi::engagement {

namespace Tickets {

std::string_view GetBuildTargetString();
std::string GetZendeskSubject();
std::string GetZendeskSubjectForAppRating();
/// The block about the device that ends a contact ticket.
std::string GetZenDeskBody();

sdk::TicketField CategoryField(std::string_view category);
/// Rating feedback is anonymous, so all of it comes from one made-up person.
sdk::TicketRequester AppRatingRequester();

}  // namespace Tickets

/// Files tickets, each with the fields that identify the build, the device and the state of the game.
class SupportProvider final : public Owner {
public:
    /// Follows the custom keys, from the earliest that the bus remembers.
    void Initialize(IMediator& mediator);
    Task<> Submit(sdk::TicketRequest request, const std::vector<std::string>& attachments) const;

private:
    void AppendCustomGameFieldData(const std::string& key, const std::string& value);
    std::string GameFieldDataToString() const;
    void AddIdentifierCustomFields(std::vector<sdk::TicketField>& fields) const;

    OrderedMap<std::string, std::string> _gameFieldData;
};

}  // namespace zezavedi::engagement
