/*
 * Changes letter case by decoding UTF-8 into ICU strings, applying a locale's rules and encoding
 * the result again. The two title styles lower the whole text first, so capitals inside a word do
 * not survive. `Apply` picks the function for a style and returns a plain copy for styles that
 * change no letters.
 */
#include "localization/LocalizationCaseStyleHelper.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include "engine/runtime/Application.h"

namespace zezavedi::LocalizationCaseStyleHelper {
namespace {

icu::Locale DeviceCulture() {
    return {Application::Info().SystemLanguage.c_str()};
}

icu::UnicodeString Lowered(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text).toLower(DeviceCulture());
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

}  // namespace

std::string ApplyLowerCase(std::string_view text) {
    return ToUtf8(Lowered(text));
}

std::string ApplyUpperCase(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(DeviceCulture()));
}

// `hELLO wORLD` becomes `Hello World`. Lowering follows the device's language, but word starts and
// their capitals follow US English.
std::string ApplyCamelCase(std::string_view text) {
    return ToUtf8(Lowered(text).toTitle(nullptr, icu::Locale::getUS()));
}

std::string ApplyCapitalFirst(std::string_view text) {
    // The first flag treats the text as one word. The second stops ICU from moving on to the first
    // letter, so a text that opens with a bracket gets no capital.
    constexpr std::uint32_t FirstCharacterOnly = U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT;
    return ToUtf8(Lowered(text).toTitle(nullptr, DeviceCulture(), FirstCharacterOnly));
}

std::string Apply(TextCaseStyle style, std::string_view text) {
    switch (style) {
        case TextCaseStyle::LowerCase: return ApplyLowerCase(text);
        case TextCaseStyle::UpperCase: return ApplyUpperCase(text);
        case TextCaseStyle::CamelCase: return ApplyCamelCase(text);
        case TextCaseStyle::CapitalFirst: return ApplyCapitalFirst(text);
        case TextCaseStyle::None:
        case TextCaseStyle::SmallCaps: break;
    }
    return std::string(text);
}

}  // namespace zezavedi::LocalizationCaseStyleHelper
