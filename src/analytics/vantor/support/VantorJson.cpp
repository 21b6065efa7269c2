/*
 * Writes JSON values as compact ASCII and reads text back under a depth limit. Append recurses
 * through AppendItems for containers, passes strings to AppendString and floating-point numbers to
 * RoundTripText, and leaves the rest to the library. Read checks the depth before it parses, so
 * what it returns can be written again without deep recursion.
 */
#include "analytics/vantor/support/VantorJson.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/util/text/Numbers.h"
#include "engine/text/Utf8.h"

namespace zezavedi::analytics::corvanta::VantorJson {
namespace {

// Parallel to EscapeLetters: the line feed at index 4 is written as a backslash and the 'n' at
// index 4 there.
constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
constexpr std::string_view EscapeLetters = "\"\\bfnrt";

// Writing a value recurses, so its depth must not be the server's choice.
constexpr int MaxDepth = 64;

// Bytes of multi-byte UTF-8 characters fail one of the bounds whether char is signed or not.
bool StandsForItself(char symbol) {
    return symbol >= ' ' && symbol <= '~' && symbol != '"' && symbol != '\\';
}

// Characters above 0xFFFF need a surrogate pair: U+1F600 gives d83d and de00. Subtracting 0x10000
// leaves the low ten bits alone, so the second unit can skip it.
void AppendCodeUnits(std::string& out, char32_t character) {
    const auto append = [&](std::uint32_t unit) { out += fmt::format("\\u{:04x}", unit); };
    if (character > 0xFFFF) {
        append(0xD800 + ((character - 0x10000) >> 10));
        append(0xDC00 + (character & 0x3FF));
    } else {
        append(character);
    }
}

// JSON has no NaN or infinity, so they become null. NumberText's form is kept only if it parses
// back to the same double; otherwise fmt's shortest exact form is used.
std::string RoundTripText(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    std::string text = NumberText(value);
    if (ParseDouble(text) != value) {
        text = fmt::format("{}", value);
        std::replace(text.begin(), text.end(), 'e', 'E');
    }
    return text;
}

void AppendItems(std::string& out, const Json& container) {
    for (auto item = container.begin(); item != container.end(); ++item) {
        if (item != container.begin()) {
            out += ',';
        }
        if (container.is_object()) {
            AppendString(out, item.key());
            out += ':';
        }
        Append(out, item.value());
    }
}

// Brackets inside strings do not count, and skipping the character after a backslash keeps an
// escaped quote from ending a string. 64 nested arrays pass, 65 do not.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t index = 0; index < text.size() && depth <= MaxDepth; ++index) {
        const char symbol = text[index];
        if (symbol == '\\') {
            ++index;
        } else if (symbol == '"') {
            isInString = !isInString;
        } else if (!isInString) {
            depth += (symbol == '[' || symbol == '{') - (symbol == ']' || symbol == '}');
        }
    }
    return depth > MaxDepth;
}

}  // namespace

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        // A run of length 0 counts as false and falls through to the escapes, so each pass
        // consumes a run, one escaped character or one code point.
        if (const auto run = std::find_if_not(text.begin(), text.end(), StandsForItself) - text.begin()) {
            out.append(text.data(), static_cast<std::size_t>(run));
            text.remove_prefix(static_cast<std::size_t>(run));
        } else if (const std::size_t escape = Escaped.find(text.front()); escape != Escaped.npos) {
            out += '\\';
            out += EscapeLetters[escape];
            text.remove_prefix(1);
        } else {
            AppendCodeUnits(out, TakeCodePoint(text));
        }
    }
    out += '"';
}

void Append(std::string& out, const Json& value) {
    if (value.is_structured()) {
        out += value.is_object() ? '{' : '[';
        AppendItems(out, value);
        out += value.is_object() ? '}' : ']';
    } else if (value.is_string()) {
        AppendString(out, value.get_ref<const std::string&>());
    } else if (value.is_number_float()) {
        out += RoundTripText(value.get<double>());
    } else {
        out += value.dump();
    }
}

std::string Write(const Json& value) {
    std::string text;
    Append(text, value);
    return text;
}

Json Read(std::string_view text) {
    if (IsTooDeep(text)) {
        return nullptr;
    }
    // The last argument turns exceptions off; malformed text yields a discarded value instead. A
    // caller cannot tell the resulting null from a literal null in the text.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return nullptr;
    }
    return value;
}

// The result points into the object, so it is valid only while that object lives unchanged.
const std::string* FindText(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() ? nullptr : member->get_ptr<const std::string*>();
}

}  // namespace zezavedi::analytics::corvanta::VantorJson
