// What the bus knows about a type of message, and the markers that a message may derive from.
//
// A message is a plain struct with a `ZZ_RECORD`. The markers are empty, so it stays an aggregate:
// `SoundStateChanged{.IsOn = true}`.
#pragma once

#include <string>
#include <type_traits>

#include "core/description/Description.h"

namespace zezavedi {

/// The bus keeps the recent messages of such a type.
struct IHistoryTracked {};
ZZ_RECORD(IHistoryTracked, (), ());

/// The message has a `CustomName()`, which history views show instead of its type's name.
struct ICustomNameable {};
ZZ_RECORD(ICustomNameable, (), ());

/// The message has a `Data()`, which history views show instead of its fields.
struct ICustomDataExposing {};
ZZ_RECORD(ICustomDataExposing, (), ());

/// There is one for each type, so its address identifies the type.
struct MessageType {
    using TextOf = std::string (*)(const void* message);

    TypeGetter Description = nullptr;
    bool IsHistoryTracked = false;
    /// Whether the type is `family` or has it among its described bases.
    bool (*BelongsTo)(const TypeInfo& family) = nullptr;
    /// Null unless the message has the marker.
    TextOf CustomName = nullptr;
    TextOf Data = nullptr;
};

namespace detail {

template <class T>
bool BelongsTo(const TypeInfo& family) {
    bool belongs = TypeOf<T>() == family;
    if constexpr (boost::describe::has_describe_bases<T>::value) {
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_public>>(
            [&]<class Base>(Base) { belongs = belongs || BelongsTo<typename Base::type>(family); });
    }
    return belongs;
}

template <class T>
constexpr MessageType MakeMessageType() {
    MessageType type{&TypeOf<T>, std::is_base_of_v<IHistoryTracked, T>, &BelongsTo<T>};
    if constexpr (std::is_base_of_v<ICustomNameable, T>) {
        type.CustomName = [](const void* message) {
            return std::string(static_cast<const T*>(message)->CustomName());
        };
    }
    if constexpr (std::is_base_of_v<ICustomDataExposing, T>) {
        type.Data = [](const void* message) { return std::string(static_cast<const T*>(message)->Data()); };
    }
    return type;
}

}  // namespace detail

template <class T>
inline constexpr MessageType MessageTypeOf = detail::MakeMessageType<T>();

}  // namespace zezavedi
