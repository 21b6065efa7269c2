/*
 * Builds the checks that turn a field's text into a value, or into nothing when the text is
 * refused. None and the number parsers are plain functions that can themselves be passed as
 * validations. The text rules are made by factories, which wrap a yes-or-no test in TextThat, so
 * that an accepted text comes back unchanged.
 */
#include "debug/controls/InputValidation.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/regex.h>

#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/text/Unicode.h"

namespace zezavedi::InputValidations {
namespace {

template <class Predicate>
InputValidation<std::string> TextThat(Predicate holds) {
    return [holds](std::string_view text) { return holds(text) ? None(text) : std::nullopt; };
}

}  // namespace

std::optional<std::string> None(std::string_view text) {
    return std::string(text);
}

std::optional<int> Int(std::string_view text) {
    return ParseInt(text);
}

std::optional<std::int64_t> Long(std::string_view text) {
    return ParseLong(text);
}

std::optional<float> Float(std::string_view text) {
    return ParseFloat(text);
}

std::optional<double> Double(std::string_view text) {
    return ParseDouble(text);
}

InputValidation<std::string> NonEmptyString() {
    return TextThat([](std::string_view text) { return !IsBlank(text); });
}

// A negative limit refuses every text, even an empty one, because cmp_less_equal compares the true
// values whatever the signedness of the two sides.
InputValidation<std::string> MaxLength(int maxLength) {
    return TextThat(
        [maxLength](std::string_view text) { return std::cmp_less_equal(Utf16Length(text), maxLength); });
}

InputValidation<std::string> Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    const auto matcher =
        std::make_shared<icu::RegexMatcher>(icu::UnicodeString::fromUTF8(pattern), 0, status);
    if (U_FAILURE(status)) {
        throw std::invalid_argument(fmt::format("Invalid pattern '{}': {}", pattern, u_errorName(status)));
    }
    // Copies of the validation share one matcher and its state, so they must not run at the same
    // time. The matcher refers to its input without copying it, hence the named local.
    return TextThat([matcher](std::string_view text) {
        const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
        return matcher->reset(input).find();
    });
}

}  // namespace zezavedi::InputValidations
