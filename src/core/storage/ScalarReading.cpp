/*
 * Converts the text of one record node into a C++ value and stores it through an untyped pointer.
 * ReadScalar chooses the conversion by the type's kind, so the pointer must refer to a live object
 * of the matching C++ type. The helpers check the node's kind first and its text second, and a
 * failure of either ends in a RecordError. Conversion finishes before the store begins, so a
 * failed read leaves the target as it was.
 */
#include "core/storage/ScalarReading.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/description/Secret.h"
#include "core/storage/RecordCodec.h"
#include "core/util/Decimal.h"
#include "core/util/Guid.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/time/DateTime.h"
#include "engine/text/Ascii.h"

namespace zezavedi {
namespace {

using detail::At;

template <class T>
T Require(const std::optional<T>& value, const TypeInfo& type) {
    if (!value) {
        throw RecordError(fmt::format("The value is not a valid {}", type.Name));
    }
    return *value;
}

std::string_view StringOf(const RecordNode& node) {
    if (node.Kind != NodeKind::String) {
        ThrowUnexpected(node, "a text");
    }
    return node.Text;
}

double DoubleOf(const RecordNode& node) {
    if (node.Kind != NodeKind::Integer && node.Kind != NodeKind::Float) {
        ThrowUnexpected(node, "a number");
    }
    if (const std::optional<double> number = Ascii::ToNumber<double>(node.Text)) {
        return *number;
    }
    // Written with 15 digits, the largest values lie just beyond the range.
    for (const double limit : {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()}) {
        // The largest double, 1.7976931348623157e308, becomes 1.79769313486232e308 at 15 digits,
        // which is past the limit. Only the exact spelling from NumberText is taken back; other
        // texts out of range still throw.
        if (node.Text == NumberText(limit)) {
            return limit;
        }
    }
    throw RecordError("The number is out of range");
}

/// The integer with these digits, if the type can hold it.
std::optional<std::int64_t> FitInteger(std::string_view digits, const TypeInfo& type) {
    // For a one-byte type this is 56. Bytes must be 1 to 8, since a shift by 64 is undefined.
    const std::size_t spareBits = 64 - 8 * type.Bytes;
    if (type.IsSigned) {
        const std::optional<std::int64_t> number = Ascii::ToNumber<std::int64_t>(digits);
        // Shifting up and back repeats the type's own sign bit: in one byte, 200 comes back as -56
        // and is refused, while -56 comes back unchanged.
        return number && (*number << spareBits) >> spareBits == *number ? number : std::nullopt;
    }
    const std::optional<std::uint64_t> number = Ascii::ToNumber<std::uint64_t>(digits);
    const bool fits = number && *number <= std::numeric_limits<std::uint64_t>::max() >> spareBits;
    // The bits are kept, not the sign: 18446744073709551615 in an eight-byte type is returned as
    // -1.
    return fits ? std::optional(static_cast<std::int64_t>(*number)) : std::nullopt;
}

std::int64_t IntegerOf(const RecordNode& node, const TypeInfo& type) {
    if (node.Kind == NodeKind::Integer) {
        return Require(FitInteger(node.Text, type), type);
    }
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(DoubleOf(node));
    // -0.4 rounds to negative zero, which would print as "-0", so zero gets its own text. The
    // format writes no exponent, so FitInteger receives plain digits and still checks the range.
    return Require(FitInteger(rounded == 0 ? "0" : fmt::format("{:.0f}", rounded), type), type);
}

// Tries the whole text as a name, then as digits, then as a comma-separated list of names. A
// number need only fit the type's width; it need not belong to a member.
std::int64_t EnumOf(const RecordNode& node, const TypeInfo& type) {
    if (node.Kind == NodeKind::Integer) {
        return IntegerOf(node, type);
    }
    if (const Enumerator* member = FindEnumerator(type, StringOf(node))) {
        return member->Value;
    }
    // A value without a name is written as its digits.
    if (const std::optional<std::int64_t> number = FitInteger(node.Text, type)) {
        return *number;
    }
    std::int64_t combined = 0;
    // Names with the values 1 and 4 combine to 5. A flags type drops empty parts, while another
    // enum looks them up like the rest.
    for (const std::string& name :
         Split(node.Text, ",", type.IsFlags ? EmptyParts::Remove : EmptyParts::Keep)) {
        const Enumerator* member = FindEnumerator(type, Trim(name));
        if (member == nullptr) {
            throw RecordError(fmt::format("Cannot find enum name {} on type {}", name, type.FullName));
        }
        combined |= member->Value;
    }
    return combined;
}

char CharacterOf(const RecordNode& node) {
    // The size counts bytes, so a character that UTF-8 spells with two or more is refused.
    if (StringOf(node).size() != 1) {
        ThrowUnexpected(node, "one character");
    }
    return node.Text.front();
}

bool BoolOf(const RecordNode& node) {
    if (node.Kind != NodeKind::Bool) {
        ThrowUnexpected(node, "true or false");
    }
    return node.Text == "true";
}

// Null is accepted for String and Secret alone; the other kinds reject it.
std::string_view StringOrEmpty(const RecordNode& node) {
    return node.Kind == NodeKind::Null ? std::string_view() : StringOf(node);
}

/// From the digits as written, so that an amount of money never passes through a binary fraction.
std::optional<Decimal> DecimalOf(const RecordNode& node) {
    if (node.Kind == NodeKind::Integer) {
        return Decimal::Parse(node.Text);
    }
    // Needed even when its result goes unused: it rejects nodes that are not numbers before the
    // parser sees their text.
    const double number = DoubleOf(node);
    // Only a text of hundreds of digits is too long for the parser.
    std::optional<Decimal> exact = Decimal::Parse(node.Text);
    // A number too large for a decimal, such as 1e40, fails both ways, and the caller's Require
    // then throws.
    return exact ? exact : Decimal::FromDouble(number);
}

template <class T>
void ReadParsed(const RecordNode& node, const TypeInfo& type, void* value) {
    At<T>(value) = Require(T::Parse(StringOf(node)), type);
}

}  // namespace

void ReadScalar(const RecordNode& node, const TypeInfo& type, void* value) {
    switch (type.Kind) {
        case TypeKind::Bool: At<bool>(value) = BoolOf(node); return;
        case TypeKind::Integer: return StoreInteger(type, value, IntegerOf(node, type));
        case TypeKind::Enum: return StoreInteger(type, value, EnumOf(node, type));
        case TypeKind::Float: At<float>(value) = static_cast<float>(DoubleOf(node)); return;
        case TypeKind::Double: At<double>(value) = DoubleOf(node); return;
        case TypeKind::Decimal: At<Decimal>(value) = Require(DecimalOf(node), type); return;
        case TypeKind::Character: At<char>(value) = CharacterOf(node); return;
        case TypeKind::String: At<std::string>(value) = StringOrEmpty(node); return;
        case TypeKind::Secret: At<Secret>(value) = Secret(std::string(StringOrEmpty(node))); return;
        case TypeKind::DateTime: return ReadParsed<DateTime>(node, type, value);
        case TypeKind::DateTimeOffset: return ReadParsed<DateTimeOffset>(node, type, value);
        case TypeKind::TimeSpan: return ReadParsed<TimeSpan>(node, type, value);
        case TypeKind::Guid: return ReadParsed<Guid>(node, type, value);
        default: throw RecordError(fmt::format("Cannot read a value of type '{}'", type.FullName));
    }
}

void ThrowUnexpected(const RecordNode& node, std::string_view expected) {
    // Indexed by the numeric value of NodeKind, so the order must match that enum, and a new kind
    // needs its name here.
    constexpr std::string_view kindNames[] = {"null",   "a truth value", "an integer", "a fractional number",
                                              "a text", "an array",      "an object"};
    throw RecordError(
        fmt::format("Expected {} but found {}", expected, kindNames[static_cast<int>(node.Kind)]));
}

}  // namespace zezavedi
