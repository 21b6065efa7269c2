/*
 * Builds label and debug-page texts from rich-text tags. The tag functions wrap their argument and
 * can be nested; ColorValue picks text and colour by a value's type, and ToColoredString makes it
 * bold. The Append functions hand name and value to AppendLine, which adds to the caller's string
 * and returns it, so calls can be chained. The duration functions share SecondsToString.
 */
#include "core/util/text/UiUtilities.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "core/util/text/ColorUtilities.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/time/DateTime.h"
#include "core/util/time/TimeOnly.h"

namespace zezavedi::UiUtilities {
namespace {

using namespace ColorUtilities;

std::string& AppendLine(std::string& text, std::string_view name, std::string_view value) {
    return text += fmt::format("{}: {}\n", name, value);
}

std::string DateText(std::int64_t binaryDate) {
    try {
        return DateTime::FromBinary(binaryDate).ToString();
    } catch (const std::out_of_range&) {
        // A name such as "lastUpdate" also ends with "date", and its value need not be one.
        return std::to_string(binaryDate);
    }
}

// The cases go from special to general: null, empty text and truth values leave early, and the
// rest is white. With an empty field name no number passes for a date, since the name decides.
std::string ColorValue(const ValueView& value, std::string_view fieldName) {
    if (value.IsNull()) {
        return ToYellow("NULL");
    }
    if (const auto* text = value.As<std::string>(); text && text->empty()) {
        return ToYellow("Empty");
    }
    if (const auto* flag = value.As<bool>()) {
        return *flag ? ToBlue("True") : ToCyan("False");
    }
    const auto* number = value.As<std::int64_t>();
    const bool isDate =
        number && (StartsWithIgnoreCase(fieldName, "date") || EndsWithIgnoreCase(fieldName, "date"));
    return ToWhite(isDate ? DateText(*number) : value.ToString());
}

}  // namespace

std::string EncodeColor(Color color) {
    return "#" + EncodeColor32(color);
}

std::string ColoredText(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", EncodeColor(color), text);
}

std::string Bold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string Italic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

std::string Underline(std::string_view text) {
    return fmt::format("<u>{}</u>", text);
}

std::string Size(std::string_view text, float share) {
    return fmt::format("<size={}>{}</size>", Percent(share), text);
}

std::string SizedText(std::string_view text, float share) {
    return Size(text, share);
}

std::string SizedText(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string Hyperlink(std::string_view text, std::string_view link) {
    return fmt::format("<link={}>{}</link>", link, text);
}

// Hyperlink writes `link` as it is given, so the quotes around the target are added here.
std::string HyperlinkUnderlined(std::string_view text, std::string_view link) {
    return Hyperlink(Underline(text), fmt::format("\"{}\"", link));
}

std::string ToColoredString(const ValueView& value, std::string_view fieldName) {
    return Bold(ColorValue(value, fieldName));
}

// No field name is passed on, so a 64-bit date given this way shows as a plain number; AppendDate
// shows it as a date.
std::string& AppendValue(std::string& text, std::string_view name, const ValueView& value) {
    return AppendLine(text, name, ToColoredString(value));
}

// The view is made from the field's type and its place inside `container`, which must therefore be
// an object that has this field.
std::string& AppendValue(std::string& text, const FieldInfo& field, const void* container) {
    return AppendLine(text, field.Name, ToColoredString({field.Type(), field.In(container)}, field.Name));
}

std::string& AppendBoolStatus(std::string& text, std::string_view name, bool flag) {
    return AppendLine(text, name, Bold(flag ? ToGreen("True") : ToRed("False")));
}

std::string& AppendNonEmptyStr(std::string& text, std::string_view name,
                               std::optional<std::string_view> value) {
    return AppendLine(text, name,
                      Bold(!value           ? ToRed("NULL")
                           : value->empty() ? ToRed("EMPTY")
                                            : ToWhite(*value)));
}

std::string& AppendDate(std::string& text, std::string_view name, std::int64_t binaryDate) {
    return AppendLine(text, name, Bold(ToWhite(DateText(binaryDate))));
}

std::string SecondsToString(std::int64_t seconds, std::string_view format) {
    if (seconds < 0) {
        return "0";
    }
    // `format` gives just a width, the count of its zeros but at least 1. With "00", 3725 seconds
    // give "01:02:05" and 65 give "01:05". The remainder below drops whole days, so 86400 gives
    // "00:00".
    const auto digits = std::max<std::ptrdiff_t>(std::count(format.begin(), format.end(), '0'), 1);
    const auto number = [digits](int value) { return fmt::format("{:0{}}", value, digits); };
    const TimeOnly time(0, 0, static_cast<int>(seconds % TimeOnly::SecondsPerDay));
    return (time.Hour() == 0 ? "" : number(time.Hour()) + ":") + number(time.Minute()) + ":" +
           number(time.Second());
}

// With "00", 59.2 becomes 60 and gives "01:00". A value between -1 and 0 rounds up to zero, so it
// gives "00:00" and not the "0" of negative input.
std::string SecondsToStringFloat(float seconds, std::string_view format) {
    return SecondsToString(std::llround(std::ceil(seconds)), format);
}

std::string SecondsToFormat(float seconds) {
    if (seconds < 0) {
        return "0";
    }
    const TimeSpan duration = TimeSpan::FromSeconds(seconds);
    // Whole seconds are cut, not rounded, as the fraction follows in milliseconds: 65.25 gives
    // "01:05:0250".
    return fmt::format("{}:{:04}", SecondsToString(duration.Ticks() / TimeSpan::TicksPerSecond, "00"),
                       duration.Milliseconds());
}

std::string Percent(float share) {
    // A share of 0.125 is 12.5 and gives "12%", while 0.375 is 37.5 and gives "38%".
    return fmt::format("{}%", RoundHalfEven(share * 100));
}

std::string StripJson(std::string_view text) {
    std::string stripped(text);
    std::erase_if(stripped, [](char symbol) { return symbol == ' ' || symbol == '\n'; });
    return stripped;
}

std::string RemoveRichTags(std::string_view text) {
    std::string result(text);
    for (const std::string_view tag : {"material", "color", "size", "i", "b"}) {
        result = ReplaceIgnoreCase(result, fmt::format("</{}>", tag), fmt::format("<{}>", tag));
    }
    return ReplaceIgnoreCase(result, "<quad", "quad");
}

std::string ValidateText(std::string_view text) {
    // Blanks are collapsed before the leading one is dropped, so removing one is enough: "  a@@b"
    // becomes "a@b".
    const std::string result = PopSymbols(PopSymbols(RemoveRichTags(text), ' '), '@');
    return result.substr(result.starts_with(' ') ? 1 : 0);
}

std::vector<int> GetIntIDs(int count) {
    // A negative count gives an empty list; cast to an unsigned size unchanged, it would ask for a
    // huge one.
    std::vector<int> ids(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

}  // namespace zezavedi::UiUtilities
