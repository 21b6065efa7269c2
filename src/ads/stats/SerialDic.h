// A dictionary in the form in which the oldest builds stored one: two parallel lists.
#pragma once

#include <vector>

#include <fmt/core.h>

#include "core/description/Containers.h"
#include "core/storage/DataCache.h"

namespace zezavedi::ads {

template <class Key, class Value>
struct SerialDic {
    std::vector<Key> keys;
    std::vector<Value> values;

    static SerialDic From(const OrderedMap<Key, Value>& entries) {
        SerialDic lists;
        for (const auto& [key, value] : entries) {
            lists.keys.push_back(key);
            lists.values.push_back(value);
        }
        return lists;
    }

    /// Throws `RecordError` when the lists differ in length.
    OrderedMap<Key, Value> Entries() const {
        if (keys.size() != values.size()) {
            throw RecordError(
                fmt::format("There are {0} keys and {1} values after deserialization. Make sure that both "
                            "key and value types are serializable.",
                            keys.size(), values.size()));
        }
        OrderedMap<Key, Value> entries;
        for (std::size_t index = 0; index < keys.size(); ++index) {
            entries[keys[index]] = values[index];
        }
        return entries;
    }
};

}  // namespace zezavedi::ads
