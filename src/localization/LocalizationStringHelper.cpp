/*
 * Fills values into looked-up texts in two ways: named words are swapped one pair after another,
 * and numbered placeholders are filled only after the whole pattern has been checked. The check
 * lets TryFormat answer a bad pattern with nothing.
 */
#include "localization/LocalizationStringHelper.h"

#include <charconv>

#include "core/util/text/StringExtensions.h"

namespace zezavedi::LocalizationStringHelper {
namespace {

// Jumps from brace to brace and steps over doubled ones, which stand for a literal brace. With one
// parameter "{0}" passes, while "{0} of {1}" fails because 1 is not below the count.
bool CanFormat(std::string_view pattern, std::size_t parameterCount) {
    for (std::size_t brace = 0; (brace = pattern.find_first_of("{}")) != std::string_view::npos;) {
        pattern.remove_prefix(brace);
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(2);
            continue;
        }
        // The parse leaves the index untouched when there are no digits or too many for the type,
        // so starting at the count makes "{}" and "{x}" fail the range check below.
        std::size_t index = parameterCount;
        const char* afterIndex =
            std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), index).ptr;
        const std::string_view rest = pattern.substr(afterIndex - pattern.data());
        if (!pattern.starts_with('{') || index >= parameterCount || !rest.starts_with('}')) {
            return false;
        }
        pattern = rest.substr(1);
    }
    return true;
}

}  // namespace

std::string Apply(std::string_view text, const std::vector<Param>& pairs) {
    std::string result(text);
    for (const Param& pair : pairs) {
        result = ReplaceIgnoreCase(result, pair.Key, pair.Value);
    }
    return result;
}

std::string L(std::string_view tag, const std::vector<Param>& pairs) {
    return Apply(_(tag), pairs);
}

std::optional<std::string> TryFormat(std::string_view pattern, const std::vector<std::string>& parameters) {
    return CanFormat(pattern, parameters.size()) ? std::optional(FormatText(pattern, parameters))
                                                 : std::nullopt;
}

}  // namespace zezavedi::LocalizationStringHelper
