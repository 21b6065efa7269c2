// The containers that records need beyond the standard ones.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zezavedi {

/// An untyped value of one of the simple types. Any other `std::variant` is stored the same way: its
/// alternatives are the only types that a stored tag can name.
using Boxed = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// A sequence that reading replaces, where a `std::vector` keeps the default elements that the text lacks.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
    Array(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
};

/// A dictionary that keeps its entries in the order of their insertion. Keys must not be changed in place.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) {
            insert_or_assign(entry.first, entry.second);
        }
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool contains(const Key& key) const { return _positions.contains(key); }
    iterator find(const Key& key) { return begin() + PositionOf(key); }
    const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
    Value& at(const Key& key) { return _entries[_positions.at(key)].second; }
    const Value& at(const Key& key) const { return _entries[_positions.at(key)].second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
        if (const iterator found = find(key); found != end()) {
            return {found, false};
        }
        _entries.emplace_back(key, Value(std::forward<Arguments>(arguments)...));
        _positions.emplace(key, size() - 1);
        return {end() - 1, true};
    }

    void insert_or_assign(const Key& key, Value value) {
        if (const auto [entry, isNew] = try_emplace(key, std::move(value)); !isNew) {
            entry->second = std::move(value);
        }
    }

    bool erase(const Key& key) {
        const auto removed = _positions.extract(key);
        if (!removed) {
            return false;
        }
        _entries.erase(begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (auto& later : _positions) {
            later.second -= later.second > removed.mapped() ? 1 : 0;
        }
        return true;
    }

    void clear() {
        _entries.clear();
        _positions.clear();
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::ptrdiff_t PositionOf(const Key& key) const {
        const auto found = _positions.find(key);
        return static_cast<std::ptrdiff_t>(found == _positions.end() ? size() : found->second);
    }

    std::vector<value_type> _entries;
    std::map<Key, std::size_t> _positions;
};

}  // namespace zezavedi
