// The ids of the milestones of a count, such as the tenth and the hundredth round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/util/text/StringExtensions.h"

namespace zezavedi::analytics {

struct StepIdLong {
    std::string category;
    /// "{0}" stands for the value.
    std::string idTemplate;
    std::vector<std::int64_t> possibleValues;

    /// Nothing for a value that is no milestone.
    std::optional<std::string> Get(std::int64_t value) const {
        if (std::ranges::find(possibleValues, value) == possibleValues.end()) {
            return std::nullopt;
        }
        return FormatText(idTemplate, {std::to_string(value)});
    }

    bool TrySend(std::int64_t value) const { return !Get(value).value_or("").empty(); }
};

}  // namespace zezavedi::analytics
