/*
 * Merges the custom parameters with the two ids into one JSON text.
 */
#include "analytics/vantor/client/GlobalParameters.h"

#include <nlohmann/json.hpp>

namespace zezavedi::analytics::corvanta {

std::string GlobalParameters::Serialize() const {
    // A null `Json` turns into an object at the first `[]`, so absent custom parameters need no
    // branch below. An unset id is written as null, not left out.
    Json members = CustomGlobalParameters ? CustomGlobalParameters->ToDictionary() : Json();
    members["user_id"] = UserId ? Json(*UserId) : Json();
    members["session_id"] = SessionId ? Json(*SessionId) : Json();
    return VantorJson::Write(members);
}

}  // namespace zezavedi::analytics::corvanta
