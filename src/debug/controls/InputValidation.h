// What turns the text of a debug page's field into a value, or refuses it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zezavedi {

/// Gives nothing for a text that it refuses.
template <class T>
using InputValidation = std::function<std::optional<T>(std::string_view text)>;

/// The type of value that a validation gives.
template <class Validation>
using ValidatedBy = typename std::invoke_result_t<Validation, std::string_view>::value_type;

namespace InputValidations {

std::optional<std::string> None(std::string_view text);
std::optional<int> Int(std::string_view text);
std::optional<std::int64_t> Long(std::string_view text);
std::optional<float> Float(std::string_view text);
std::optional<double> Double(std::string_view text);

/// Refuses white space alone, too.
InputValidation<std::string> NonEmptyString();
/// In UTF-16 code units.
InputValidation<std::string> MaxLength(int maxLength);
/// Accepts a text in which the pattern is found anywhere. Throws `std::invalid_argument` for a bad pattern.
InputValidation<std::string> Regex(std::string_view pattern);

/// Gives the last one's value if all accept. An empty list refuses.
template <class T>
InputValidation<T> CombineValidations(std::vector<InputValidation<T>> validations) {
    return [validations = std::move(validations)](std::string_view text) {
        std::optional<T> result;
        for (const InputValidation<T>& validation : validations) {
            result = validation(text);
            if (!result) {
                break;
            }
        }
        return result;
    };
}

template <class Validation, class T = ValidatedBy<Validation>>
InputValidation<T> ValidationWithFallback(Validation primary, std::type_identity_t<T> fallbackValue) {
    return [=](std::string_view text) { return std::optional(primary(text).value_or(fallbackValue)); };
}

/// Both ends are included.
template <class Validation, class T = ValidatedBy<Validation>>
InputValidation<T> Range(std::type_identity_t<T> min, std::type_identity_t<T> max, Validation tryParse) {
    return [=](std::string_view text) {
        const std::optional<T> value = tryParse(text);
        return value && min <= *value && *value <= max ? value : std::nullopt;
    };
}

template <class Validation, class T = ValidatedBy<Validation>>
InputValidation<T> Positive(Validation tryParse) {
    return [=](std::string_view text) {
        const std::optional<T> value = tryParse(text);
        return value && *value > T{} ? value : std::nullopt;
    };
}

}  // namespace InputValidations

}  // namespace zezavedi
