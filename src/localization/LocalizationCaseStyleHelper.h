// Letter case for texts that a player reads, by the rules of the device's language: Turkish keeps its dotted
// capital, and Greek capitals lose their accents.
#pragma once

#include <string>
#include <string_view>

namespace zezavedi {

enum class TextCaseStyle { None, LowerCase, UpperCase, SmallCaps, CamelCase, CapitalFirst };

namespace LocalizationCaseStyleHelper {

std::string ApplyLowerCase(std::string_view text);
std::string ApplyUpperCase(std::string_view text);
/// A capital at the start of every word.
std::string ApplyCamelCase(std::string_view text);
std::string ApplyCapitalFirst(std::string_view text);
/// `SmallCaps` is a matter of drawing and changes nothing here.
std::string Apply(TextCaseStyle style, std::string_view text);

}  // namespace LocalizationCaseStyleHelper

}  // namespace zezavedi
