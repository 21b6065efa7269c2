/*
 * Reads and searches the plain tables of a TypeInfo without knowing the C++ type behind it. The
 * lookups scan their tables in order and return a pointer into them, or null. Integers and
 * enumerations of every width pass through one signed 64-bit form: LoadInteger widens by Bytes and
 * IsSigned, StoreInteger narrows again, and the text functions print that form.
 */
#include "core/description/TypeInfo.h"

#include <algorithm>
#include <cstring>

#include "core/util/text/StringExtensions.h"

namespace zezavedi {
namespace {

template <class Item, class Predicate>
const Item* Find(std::span<const Item> items, Predicate matches) {
    const auto found = std::find_if(items.begin(), items.end(), matches);
    // The result points into the table behind the span, not at a copy, so it lives as long as that
    // table.
    return found == items.end() ? nullptr : &*found;
}

// Through memcpy, because the object may be an enumeration and not the integer it is read as.
template <class Signed>
std::int64_t Load(const void* address, bool isSigned) {
    Signed value;
    std::memcpy(&value, address, sizeof value);
    // The byte 0xFF gives -1 when signed. Otherwise it goes through the unsigned type first and
    // gives 255, because widening it directly would spread the sign bit.
    return isSigned ? std::int64_t{value}
                    : static_cast<std::int64_t>(static_cast<std::make_unsigned_t<Signed>>(value));
}

template <class Signed>
void Store(void* address, std::int64_t wide) {
    // Keeps only the low bits and does not check the range: 300 stored in one byte becomes 44.
    const auto value = static_cast<Signed>(wide);
    std::memcpy(address, &value, sizeof value);
}

}  // namespace

bool DerivesFrom(const TypeInfo& record, const TypeInfo& base) {
    return std::any_of(record.Bases.begin(), record.Bases.end(), [&base](TypeGetter direct) {
        // Equality of types is identity of their descriptions. A record does not count as its own
        // base.
        return direct() == base || DerivesFrom(direct(), base);
    });
}

const FieldInfo* FindField(const TypeInfo& record, std::string_view name) {
    return Find(record.Fields, [name](const FieldInfo& field) { return field.Name == name; });
}

const Alternative* HeldAlternative(const TypeInfo& type, const void* box) {
    return Find(type.Alternatives,
                [box](const Alternative& alternative) { return alternative.Get(box) != nullptr; });
}

const Enumerator* FindEnumerator(const TypeInfo& type, std::int64_t value) {
    return Find(type.Enumerators, [value](const Enumerator& member) { return member.Value == value; });
}

const Enumerator* FindEnumerator(const TypeInfo& type, std::string_view name, LetterCase letterCase) {
    return Find(type.Enumerators, [=](const Enumerator& member) {
        return letterCase == LetterCase::Exact ? member.Name == name : EqualsIgnoreCase(member.Name, name);
    });
}

std::string EnumText(const TypeInfo& type, std::int64_t value, std::string_view separator) {
    // Zero is looked up by its exact value even for flags, because the loop below skips members
    // that are zero.
    if (!type.IsFlags || value == 0) {
        const Enumerator* member = FindEnumerator(type, value);
        return member ? std::string(member->Name) : std::to_string(value);
    }
    std::string names;
    std::int64_t named = 0;
    for (const Enumerator& member : type.Enumerators) {
        // A member counts only if all its bits are set. With members 1, 2 and 3, the value 3 lists
        // all three names.
        if (member.Value != 0 && (value & member.Value) == member.Value) {
            names.append(named == 0 ? "" : separator).append(member.Name);
            named |= member.Value;
        }
    }
    // Bits that no member covers make the names incomplete: with members 1 and 2, the value 5
    // names only 1 and is printed as "5".
    return named == value ? names : std::to_string(value);
}

std::int64_t LoadInteger(const TypeInfo& type, const void* address) {
    switch (type.Bytes) {
        case 1: return Load<std::int8_t>(address, type.IsSigned);
        case 2: return Load<std::int16_t>(address, type.IsSigned);
        case 4: return Load<std::int32_t>(address, type.IsSigned);
        default: return Load<std::int64_t>(address, type.IsSigned);
    }
}

void StoreInteger(const TypeInfo& type, void* address, std::int64_t value) {
    switch (type.Bytes) {
        case 1: return Store<std::int8_t>(address, value);
        case 2: return Store<std::int16_t>(address, value);
        case 4: return Store<std::int32_t>(address, value);
        default: return Store<std::int64_t>(address, value);
    }
}

std::string IntegerText(const TypeInfo& type, const void* address) {
    const std::int64_t value = LoadInteger(type, address);
    // The cast brings back large unsigned values: 64 set bits load as -1 but print as
    // 18446744073709551615.
    return type.IsSigned ? std::to_string(value) : std::to_string(static_cast<std::uint64_t>(value));
}

}  // namespace zezavedi
