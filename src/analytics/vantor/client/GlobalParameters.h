// What every event is stamped with as it is made.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/vantor/support/VantorJson.h"

namespace zezavedi::analytics::corvanta {

class ICustomGlobalParameters {
public:
    virtual ~ICustomGlobalParameters() = default;

    /// A JSON object.
    virtual Json ToDictionary() const = 0;
};

struct GlobalParameters {
    /// May be absent. The two ids take the place of its members of their names.
    std::shared_ptr<const ICustomGlobalParameters> CustomGlobalParameters;
    std::optional<std::string> UserId;
    std::optional<std::string> SessionId;

    std::string Serialize() const;
};

}  // namespace zezavedi::analytics::corvanta
