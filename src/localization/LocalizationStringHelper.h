// Putting values into looked-up texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizationController.h"

namespace zezavedi::LocalizationStringHelper {

/// A word to find, in any letter case, and what takes its place.
struct Param {
    std::string Key;
    std::string Value;
};

/// Later pairs see the result of earlier ones.
std::string Apply(std::string_view text, const std::vector<Param>& pairs);
/// The text of a key, with the pairs applied.
std::string L(std::string_view tag, const std::vector<Param>& pairs = {});

/// The shortest way to any form of `LocalizationController::Get`.
inline const std::string& _(std::string_view key) {
    return LocalizationController::Get(key);
}

inline const std::string& _(std::string_view key, std::string_view fallbackValue) {
    return LocalizationController::Get(key, fallbackValue);
}

inline std::string _(std::string_view key, std::string_view fallbackValue,
                     const std::vector<std::string>& parameters) {
    return LocalizationController::Get(key, fallbackValue, parameters);
}

/// Fills "{0}", "{1}" and so on; nothing when a placeholder has no parameter or a brace stands alone.
std::optional<std::string> TryFormat(std::string_view pattern, const std::vector<std::string>& parameters);

}  // namespace zezavedi::LocalizationStringHelper
