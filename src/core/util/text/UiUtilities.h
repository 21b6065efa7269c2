// Texts for labels and debug pages: rich-text tags, coloured values, durations and percentages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/description/ValueView.h"
#include "engine/base/Color.h"

namespace zezavedi::UiUtilities {

/// "#RRGGBBAA"
std::string EncodeColor(Color color);
std::string ColoredText(std::string_view text, Color color);
std::string Bold(std::string_view text);
std::string Italic(std::string_view text);
std::string Underline(std::string_view text);
/// `share` is of the size around the text: 1.5 gives 150%.
std::string Size(std::string_view text, float share);
std::string SizedText(std::string_view text, float share);
std::string SizedText(std::string_view text, int size);
std::string Hyperlink(std::string_view text, std::string_view link);
std::string HyperlinkUnderlined(std::string_view text, std::string_view link);

inline constexpr auto& BoldText = Bold;
inline constexpr auto& ItalicText = Italic;

/// Bold, in the colour of its kind. A 64-bit field whose name starts or ends with "date" shows as a date.
std::string ToColoredString(const ValueView& value, std::string_view fieldName = {});

/// Each of these adds the line "name: value" to `text`, and returns `text`.
std::string& AppendValue(std::string& text, std::string_view name, const ValueView& value);
std::string& AppendValue(std::string& text, const FieldInfo& field, const void* container);
std::string& AppendBoolStatus(std::string& text, std::string_view name, bool flag);
std::string& AppendNonEmptyStr(std::string& text, std::string_view name,
                               std::optional<std::string_view> value);
std::string& AppendDate(std::string& text, std::string_view name, std::int64_t binaryDate);

template <class T>
std::string& AppendValue(std::string& text, std::string_view name, const T& value) {
    return AppendValue(text, name, ValueView::Of(value));
}

/// "[h:]m:s" without whole days, or "0" when negative. Each number has at least as many digits as `format`
/// has zeros.
std::string SecondsToString(std::int64_t seconds, std::string_view format);
/// Rounds up to a whole second.
std::string SecondsToStringFloat(float seconds, std::string_view format);
/// "[hh:]mm:ss:mmmm", or "0" when negative.
std::string SecondsToFormat(float seconds);
std::string Percent(float share);

/// Without blanks and line feeds.
std::string StripJson(std::string_view text);
/// Disarms the markup of a text from outside: closing tags become opening ones, so that no tag has a partner.
std::string RemoveRichTags(std::string_view text);
/// Also collapses runs of blanks and of at signs, and drops a leading blank.
std::string ValidateText(std::string_view text);

/// 0 to `count - 1`.
std::vector<int> GetIntIDs(int count);

}  // namespace zezavedi::UiUtilities
