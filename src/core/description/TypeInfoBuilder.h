// Works out a type's `TypeInfo` at compile time, in the files that ask for it.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "core/description/TypeInfo.h"

namespace zezavedi {

// Declarations are enough here, because a scalar entry stores only a kind and names and never
// looks inside the class.
class DateTime;
class DateTimeOffset;
class Decimal;
class Guid;
class Secret;
class TimeSpan;

// Declared ahead of the descriptions, which store its address and do not call it while they are
// being built.
template <class T>
const TypeInfo& TypeOf();

namespace detail {

// Matches templates whose parameters are all types. One with a value parameter, such as
// std::array, does not fit the pattern.
template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool isInstanceOf<Template<Arguments...>, Template> = true;

// Inserting at the end works for a vector and a deque, and for a set, where the position is only a
// hint. Strings and maps can pass as well, so DescribeShape has to test for those first.
template <class T>
concept Sequence = requires(T& all, typename T::value_type one) {
    all.insert(all.end(), std::move(one));
};

// The cast is unchecked: the address must be that of a T, not of a base or a holder of one.
template <class T>
T& At(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
const T& At(const void* address) {
    return *static_cast<const T*>(address);
}

/// The kind and the name of each single value that is not an integer.
template <class T>
inline constexpr TypeInfo scalar{};
// An entry exists here for bool and char although both are integral types, so that DescribeShape
// does not take them for numbers. A type without an entry keeps the kind Opaque, which is how
// DescribeShape tells that it is no scalar.
template <>
inline constexpr TypeInfo scalar<bool>{TypeKind::Bool, "Boolean", "System.Boolean"};
template <>
inline constexpr TypeInfo scalar<float>{TypeKind::Float, "Single", "System.Single"};
template <>
inline constexpr TypeInfo scalar<double>{TypeKind::Double, "Double", "System.Double"};
template <>
inline constexpr TypeInfo scalar<Decimal>{TypeKind::Decimal, "Decimal", "System.Decimal"};
template <>
inline constexpr TypeInfo scalar<char>{TypeKind::Character, "Char", "System.Char"};
template <>
inline constexpr TypeInfo scalar<std::string>{TypeKind::String, "String", "System.String"};
template <>
inline constexpr TypeInfo scalar<Secret>{TypeKind::Secret, "Secret", "Secret"};
template <>
inline constexpr TypeInfo scalar<DateTime>{TypeKind::DateTime, "DateTime", "System.DateTime"};
template <>
inline constexpr TypeInfo scalar<DateTimeOffset>{TypeKind::DateTimeOffset, "DateTimeOffset",
                                                 "System.DateTimeOffset"};
template <>
inline constexpr TypeInfo scalar<TimeSpan>{TypeKind::TimeSpan, "TimeSpan", "System.TimeSpan"};
template <>
inline constexpr TypeInfo scalar<Guid>{TypeKind::Guid, "Guid", "System.Guid"};

template <class T>
constexpr TypeInfo DescribeInteger() {
    constexpr std::string_view names[][2] = {{"System.Byte", "System.SByte"},
                                             {"System.UInt16", "System.Int16"},
                                             {"System.UInt32", "System.Int32"},
                                             {"System.UInt64", "System.Int64"}};
    // The row is the power of two of the size and the column the sign: a signed type of 4 bytes
    // takes row 2, column 1, "System.Int32", and its short name is what follows the dot.
    const std::string_view name = names[std::countr_zero(sizeof(T))][std::is_signed_v<T>];
    return {.Kind = TypeKind::Integer,
            .Name = name.substr(name.find('.') + 1),
            .FullName = name,
            .Bytes = sizeof(T),
            .IsSigned = std::is_signed_v<T>};
}

template <class E>
constexpr auto ListEnumerators() {
    // A table declared by hand wins over the enumerators that Boost.Describe knows. Both ways must
    // yield something that converts to a span of Enumerator.
    if constexpr (requires { DeclaredEnumeratorsOf(TypeTag<E>{}); }) {
        return DeclaredEnumeratorsOf(TypeTag<E>{});
    } else {
        return []<template <class...> class List, class... Members>(List<Members...>) {
            return std::array{Enumerator(Members::name, Members::value)...};
        }(boost::describe::describe_enumerators<E>{});
    }
}

// Kept as a variable because TypeInfo holds only a span, which needs an array with static storage
// to point at.
template <class E>
inline constexpr auto enumerators = ListEnumerators<E>();

template <class E>
constexpr TypeInfo DescribeEnum() {
    static_assert(NamedType<E>, "Describe the enumeration with ZZ_ENUM, ZZ_FLAGS or ZZ_ENUM_TABLE");
    // Starting from the underlying integer supplies the width and sign that LoadInteger and
    // StoreInteger need. The integer's names also come along, until Describe replaces them with
    // those of the enumeration.
    TypeInfo info = DescribeInteger<std::underlying_type_t<E>>();
    info.Kind = TypeKind::Enum;
    info.IsFlags = requires {
        DeclaredAsFlags(TypeTag<E>{});
    };
    info.Enumerators = enumerators<E>;
    return info;
}

// Exists to deduce the field's type from the member pointer. Dropping const gives a const field
// the same description as a plain one, which matters because types are compared by address.
template <class Owner, class Value>
constexpr TypeGetter TypeOfMember(Value Owner::*) {
    return &TypeOf<std::remove_cv_t<Value>>;
}

template <class Record, class Owner, auto Member>
constexpr FieldInfo DescribeField(std::string_view name) {
    return {name, TypeOfMember(Member), &TypeOf<Owner>, [](void* record) {
                // The address is that of the whole record, so it is first read as a Record and
                // then converted to the owner. A base may lie at an offset inside the record, and
                // reading the address directly as an Owner would miss it.
                const Owner& owner = At<Record>(record);
                // The owner is read as const so that const members work too; the const is then
                // removed to fit the one signature of FieldInfo::Address.
                return const_cast<void*>(static_cast<const void*>(std::addressof(owner.*Member)));
            }};
}

/// The fields of `Owner` that have the given access, as parts of a `Record`; then those of its bases.
template <class Record, class Owner, unsigned Access, class Output>
constexpr void ListFields(const Output& output) {
    // Ends the recursion: a base that is not described adds no fields, and neither do the bases
    // above it.
    if constexpr (boost::describe::has_describe_members<Owner>::value) {
        [&]<template <class...> class List, class... Members>(List<Members...>) {
            (output(DescribeField<Record, Owner, Members::pointer>(Members::name)), ...);
        }(boost::describe::describe_members<Owner, Access>{});
        // Record stays the same while Owner moves up to the base, so the addresses of inherited
        // fields still start from the whole record.
        [&]<template <class...> class List, class... Bases>(List<Bases...>) {
            (ListFields<Record, typename Bases::type, Access>(output), ...);
        }(boost::describe::describe_bases<Owner, boost::describe::mod_public>{});
    }
}

// Walks the fields twice, because the array's size must be a constant before it can be filled. A
// record with 2 fields and a base with 3 counts 5, then stores its own at 0 and 1 and the base's
// at 2 to 4.
template <class Record, unsigned Access>
inline constexpr auto fields = [] {
    constexpr std::size_t count = [] {
        std::size_t found = 0;
        ListFields<Record, Record, Access>([&found](const FieldInfo&) { ++found; });
        return found;
    }();
    std::array<FieldInfo, count> all{};
    std::size_t next = 0;
    ListFields<Record, Record, Access>([&](const FieldInfo& field) { all[next++] = field; });
    return all;
}();

// Direct public bases only; DerivesFrom follows the further ones through their own descriptions.
template <class Record>
inline constexpr auto bases = []<template <class...> class List, class... Bases>(List<Bases...>) {
    return std::array<TypeGetter, sizeof...(Bases)>{&TypeOf<typename Bases::type>...};
}(boost::describe::describe_bases<Record, boost::describe::mod_public>{});

// Lets a pair be walked like any described record, under the field names Key and Value.
template <class Pair>
inline constexpr std::array pairFields{DescribeField<Pair, Pair, &Pair::first>("Key"),
                                       DescribeField<Pair, Pair, &Pair::second>("Value")};

template <class Box, class T>
constexpr Alternative DescribeAlternative() {
    // Both calls name the alternative by its type, so a type may occur only once in the variant.
    // Emplacing destroys whatever the box held and starts from a default value.
    return {&TypeOf<T>, [](const void* box) -> const void* { return std::get_if<T>(&At<Box>(box)); },
            [](void* box) -> void* { return &At<Box>(box).template emplace<T>(); }};
}

template <class Box>
inline constexpr auto alternatives = []<class... Types>(boost::mp11::mp_list<Types...>) {
    // With std::monostate taken out of the list, a box that holds it matches no alternative, and
    // HeldAlternative returns null for it.
    return std::array{DescribeAlternative<Box, Types>()...};
}(boost::mp11::mp_remove<boost::mp11::mp_rename<Box, boost::mp11::mp_list>, std::monostate>{});

template <class Box>
constexpr TypeInfo DescribeBox() {
    TypeInfo info{.Kind = TypeKind::Boxed,
                  .Name = "Object",
                  .FullName = "System.Object",
                  .Alternatives = alternatives<Box>};
    // Only a variant that lists std::monostate has a null state to go back to. For others Clear
    // stays null, so callers have to test it.
    if constexpr (boost::mp11::mp_contains<Box, std::monostate>::value) {
        info.Clear = [](void* box) { At<Box>(box).template emplace<std::monostate>(); };
    }
    return info;
}

template <class Holder, class T>
constexpr TypeInfo DescribeHolder(TypeKind kind) {
    return {.Kind = kind,
            .Element = &TypeOf<std::remove_cv_t<T>>,
            .Clear = [](void* holder) { At<Holder>(holder).reset(); },
            .Held = [](const void* holder) -> const void* {
                // An empty holder yields null and is never dereferenced.
                return At<Holder>(holder) ? std::addressof(*At<Holder>(holder)) : nullptr;
            }};
}

template <class T>
constexpr TypeInfo DescribeOptional() {
    using Holder = std::optional<T>;
    TypeInfo info = DescribeHolder<Holder, T>(TypeKind::Optional);
    // Without a default constructor there is no value to make, so Hold stays null and such an
    // optional can only be viewed or cleared.
    if constexpr (std::default_initializable<T>) {
        info.Hold = [](void* holder) -> void* {
            // A value that is already there is kept and filled further; only an empty optional
            // gets a new one.
            return At<Holder>(holder) ? &*At<Holder>(holder) : &At<Holder>(holder).emplace();
        };
    }
    return info;
}

template <class T>
constexpr TypeInfo DescribeShared() {
    using Holder = std::shared_ptr<T>;
    TypeInfo info = DescribeHolder<Holder, T>(TypeKind::Shared);
    // A pointer to const offers nothing to write through, so it gets none of the three functions
    // below and can only be viewed or cleared.
    if constexpr (std::default_initializable<T> && !std::is_const_v<T>) {
        info.Hold = [](void* holder) -> void* {
            return (At<Holder>(holder) ? At<Holder>(holder) : At<Holder>(holder) = std::make_shared<T>())
                .get();
        };
        info.Share = [](void* holder, const std::shared_ptr<void>& source) {
            // Unchecked: the source must own an instance of exactly this T, as one obtained from
            // Instance of the same type does. Afterwards both pointers share ownership.
            At<Holder>(holder) = std::static_pointer_cast<T>(source);
        };
        info.Instance = [](const void* holder) -> std::shared_ptr<void> { return At<Holder>(holder); };
    }
    return info;
}

template <class Container>
void PutElement(void* address, std::size_t index, Filler fill) {
    typename Container::value_type element{};
    // The element is filled before the container is touched, so a filler that throws leaves the
    // container as it was.
    fill(&element);
    Container& container = At<Container>(address);
    if constexpr (isInstanceOf<Container, std::vector>) {
        // For a vector of 2 elements, index 1 replaces the second, while 2 and anything above
        // appends without leaving a gap. Other containers ignore the index.
        if (index < container.size()) {
            container[index] = std::move(element);
            return;
        }
    }
    container.insert(container.end(), std::move(element));
}

template <class Container>
constexpr TypeInfo DescribeSequence() {
    using Element = typename Container::value_type;
    TypeInfo info{.Kind = isInstanceOf<Container, std::vector> ? TypeKind::List : TypeKind::Collection,
                  .Element = &TypeOf<Element>,
                  .Clear = [](void* container) { At<Container>(container).clear(); },
                  .ForEach =
                      [](const void* container, ElementVisitor visit) {
                          for (const Element& element : At<Container>(container)) {
                              // The null key tells the visitor that this is no dictionary.
                              visit(std::addressof(element), nullptr);
                          }
                      }};
    if constexpr (std::default_initializable<Element>) {
        info.Put = &PutElement<Container>;
    }
    return info;
}

template <class Map>
void SetEntry(void* map, Filler fillKey, Filler fillValue) {
    typename Map::key_type key{};
    typename Map::mapped_type value{};
    // Key and value are both complete before the map changes, so a failure in either filler adds
    // no half-filled entry.
    fillKey(&key);
    fillValue(&value);
    // A key that is already present keeps its entry and gets the new value.
    At<Map>(map).insert_or_assign(std::move(key), std::move(value));
}

template <class Map>
constexpr TypeInfo DescribeDictionary() {
    TypeInfo info{.Kind = TypeKind::Dictionary,
                  .Element = &TypeOf<typename Map::mapped_type>,
                  .Key = &TypeOf<typename Map::key_type>,
                  .Clear = [](void* map) { At<Map>(map).clear(); },
                  .ForEach =
                      [](const void* map, ElementVisitor visit) {
                          for (const auto& entry : At<Map>(map)) {
                              // The value comes first and the key second, the order that
                              // ElementVisitor expects.
                              visit(std::addressof(entry.second), std::addressof(entry.first));
                          }
                      }};
    if constexpr (std::default_initializable<typename Map::mapped_type>) {
        info.SetEntry = &SetEntry<Map>;
    }
    return info;
}

template <class T>
constexpr TypeInfo DescribeShape() {
    // The order of these tests matters. Scalars come first because bool and char are also integral
    // and a string would pass as a sequence. Described types come before containers, so a
    // described class is a record even if it has container members. Maps come before sequences
    // because they can be inserted into at the end too.
    if constexpr (scalar<T>.Kind != TypeKind::Opaque) {
        return scalar<T>;
    } else if constexpr (std::is_integral_v<T>) {
        return DescribeInteger<T>();
    } else if constexpr (std::is_enum_v<T>) {
        return DescribeEnum<T>();
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        return {
            .Kind = TypeKind::Record, .Fields = fields<T, boost::describe::mod_public>, .Bases = bases<T>};
    } else if constexpr (isInstanceOf<T, std::pair>) {
        return {.Kind = TypeKind::Record, .Fields = pairFields<T>};
    } else if constexpr (isInstanceOf<T, std::optional>) {
        return DescribeOptional<typename T::value_type>();
    } else if constexpr (isInstanceOf<T, std::shared_ptr>) {
        return DescribeShared<typename T::element_type>();
    } else if constexpr (isInstanceOf<T, std::variant>) {
        return DescribeBox<T>();
    } else if constexpr (requires { typename T::mapped_type; }) {
        return DescribeDictionary<T>();
    } else if constexpr (Sequence<T>) {
        return DescribeSequence<T>();
    } else {
        // The kind stays Opaque, so such a type can still be printed by its own text or name.
        return {};
    }
}

template <class T>
constexpr TypeInfo Describe() {
    TypeInfo info = DescribeShape<T>();
    // Declared names replace those that the shape brought along, so this has to follow
    // DescribeShape.
    if constexpr (NamedType<T>) {
        info.Name = NameOf<T>();
        info.FullName = FullNameOf<T>();
    }
    // ToString() wins over what() when a type has both. The type must be complete at this point,
    // since a class that is only declared would seem to have neither.
    if constexpr (requires(const T& value) { std::string(value.ToString()); }) {
        info.OwnText = [](const void* value) { return std::string(At<T>(value).ToString()); };
    } else if constexpr (requires(const T& value) { std::string(value.what()); }) {
        info.OwnText = [](const void* value) { return std::string(At<T>(value).what()); };
    }
    return info;
}

// One object per type across the whole program, thanks to inline. TypeInfo compares by address, so
// a second copy would count as a different type.
template <class T>
inline constexpr TypeInfo typeInfo = Describe<T>();

}  // namespace detail

}  // namespace zezavedi
