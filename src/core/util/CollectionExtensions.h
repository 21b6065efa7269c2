// Operations on dictionaries and lists. The random ones draw from the launch's generator: main thread only.
#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

#include "core/description/Containers.h"
#include "engine/base/Random.h"

namespace zezavedi::CollectionExtensions {

template <class Map, class Convertor>
auto ConvertValues(const Map& dictionary, Convertor convertor) {
    using Converted = std::decay_t<std::invoke_result_t<Convertor&, const typename Map::mapped_type&>>;
    OrderedMap<typename Map::key_type, Converted> converted;
    for (const auto& [key, value] : dictionary) {
        converted.try_emplace(key, convertor(value));
    }
    return converted;
}

/// A key of both gets `combiner(the first one's value, the other's)`.
template <class Map, class Combiner>
Map Combine(Map dictionary, const Map& other, Combiner combiner) {
    for (const auto& [key, value] : other) {
        if (const auto [entry, isNew] = dictionary.try_emplace(key, value); !isNew) {
            entry->second = combiner(entry->second, value);
        }
    }
    return dictionary;
}

template <class Map>
void MergeFrom(Map& dictionary, const Map& other) {
    for (const auto& [key, value] : other) {
        dictionary.insert_or_assign(key, value);
    }
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Throws `std::out_of_range` for an empty list.
template <class List>
typename List::value_type RandomElement(const List& list) {
    return list.at(static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(list.size()))));
}

/// Unlike `std::shuffle`, it gives the same order for a seed with every standard library.
template <class List>
void Shuffle(List& list) {
    for (auto count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::iter_swap(std::begin(list) + Random::Shared().Range(0, count), std::begin(list) + count - 1);
    }
}

/// Of an optional sequence or text, or a pointer to one.
template <class Holder>
bool IsNullOrEmpty(const Holder& sequence) {
    return !sequence || std::begin(*sequence) == std::end(*sequence);
}

}  // namespace zezavedi::CollectionExtensions
