// A type's description as plain data, so that whatever walks values is ordinary code and not a template.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/description/Declarations.h"
#include "core/util/FunctionRef.h"

namespace zezavedi {

enum class TypeKind {
    Opaque,  ///< Anything else. It may be printed, and is never stored.
    Bool,
    Integer,
    Enum,
    Float,
    Double,
    Decimal,
    Character,  ///< `char`
    String,     ///< `std::string`; a text that may be absent is an optional one.
    Secret,
    DateTime,
    DateTimeOffset,
    TimeSpan,
    Guid,
    Optional,  ///< `std::optional`
    Shared,    ///< `std::shared_ptr`: an instance that a record may hold more than once.
    Boxed,  ///< `std::variant`: an untyped value, stored with the name of its type. `std::monostate` is null.
    List,   ///< `std::vector`: reading overwrites it from the start and keeps any further elements.
    Collection,  ///< `Array`, a set or a `std::deque`: reading replaces it.
    Dictionary,  ///< `OrderedMap` or a standard map: reading sets entries over those it has.
    Record,      ///< A type described by `ZZ_RECORD`, or a `std::pair`, whose fields are Key and Value.
};

struct TypeInfo;

/// Types name each other through functions, which lets a type contain itself.
using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
    std::string_view Name;
    TypeGetter Type;
    /// The type that declares the field: the record itself or one of its bases.
    TypeGetter Owner;
    void* (*Address)(void* record);

    const void* In(const void* record) const { return Address(const_cast<void*>(record)); }
};

/// Receives a newly made value to fill in.
using Filler = FunctionRef<void*>;
/// Receives an element, and its key if it has one.
using ElementVisitor = FunctionRef<const void*, const void*>;

/// One of the types that a boxed value can hold.
struct Alternative {
    TypeGetter Type;
    /// The held value, or null when it is of another type.
    const void* (*Get)(const void* box);
    void* (*Emplace)(void* box);
};

/// Each group of members is set only for the kinds that it names.
struct TypeInfo {
    TypeKind Kind = TypeKind::Opaque;
    /// Empty for a container and for a type that declares none.
    std::string_view Name;
    std::string_view FullName;
    /// The value's own text, where the type has a `ToString()` or a `what()`.
    std::string (*OwnText)(const void* value) = nullptr;

    // Integer, Enum
    std::size_t Bytes = 0;
    bool IsSigned = false;
    bool IsFlags = false;
    std::span<const Enumerator> Enumerators;

    // Record: its own fields, then those of its bases.
    std::span<const FieldInfo> Fields;
    std::span<const TypeGetter> Bases;

    // Boxed
    std::span<const Alternative> Alternatives;

    // Optional, Shared, List, Collection, Dictionary
    TypeGetter Element = nullptr;
    TypeGetter Key = nullptr;
    /// Also of a boxed value that can be null.
    void (*Clear)(void* container) = nullptr;

    // Optional, Shared
    const void* (*Held)(const void* holder) = nullptr;
    /// The held value, made first if there is none.
    void* (*Hold)(void* holder) = nullptr;
    /// Shared only: makes `holder` share the instance of `source`.
    void (*Share)(void* holder, const std::shared_ptr<void>& source) = nullptr;
    std::shared_ptr<void> (*Instance)(const void* holder) = nullptr;

    // List, Collection, Dictionary
    void (*ForEach)(const void* container, ElementVisitor visit) = nullptr;
    /// Replaces a list's element at `index`, or adds one.
    void (*Put)(void* container, std::size_t index, Filler element) = nullptr;
    void (*SetEntry)(void* dictionary, Filler key, Filler value) = nullptr;

    bool operator==(const TypeInfo& other) const { return this == &other; }
};

enum class LetterCase { Exact, Ignore };

/// Whether a record has that base, directly or through another.
bool DerivesFrom(const TypeInfo& record, const TypeInfo& base);
const FieldInfo* FindField(const TypeInfo& record, std::string_view name);
/// Null when the box holds nothing.
const Alternative* HeldAlternative(const TypeInfo& type, const void* box);

const Enumerator* FindEnumerator(const TypeInfo& type, std::int64_t value);
const Enumerator* FindEnumerator(const TypeInfo& type, std::string_view name,
                                 LetterCase letterCase = LetterCase::Exact);
/// The name of a member; of flags, the names of the non-zero members that the value wholly contains, joined
/// by `separator`. The number, when names cannot say the value.
std::string EnumText(const TypeInfo& type, std::int64_t value, std::string_view separator);

/// An integer or an enumeration of any width. An unsigned 64-bit one keeps its bits.
std::int64_t LoadInteger(const TypeInfo& type, const void* address);
void StoreInteger(const TypeInfo& type, void* address, std::int64_t value);
std::string IntegerText(const TypeInfo& type, const void* address);

}  // namespace zezavedi
