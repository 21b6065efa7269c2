// The store of everything that outlives a launch: records, texts and integers, kept in the preferences.
// Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/description/Description.h"
#include "core/storage/RecordCodec.h"

namespace zezavedi::DataCache {

/// The keys saved with `storeId` and not removed since, in the order of their first saving.
struct IdsList {
    std::vector<std::string> Ids;

    void Add(std::string_view id);
    void Remove(std::string_view id);
    bool Contains(std::string_view id) const;
};
ZZ_RECORD(IdsList, (), (Ids));

/// True for a key of any kind, whoever wrote it.
bool HasData(std::string_view id);
void RemoveData(std::string_view id);
/// A damaged list is logged and replaced by an empty one.
std::optional<IdsList> GetIdsList();

void SaveString(std::string_view id, std::string_view value, bool storeId = true);
/// Nothing for an absent key or an empty text. Throws when what is stored is not Base64.
std::optional<std::string> LoadString(std::string_view id);

void SaveInt(std::string_view id, int value);
int GetInt(std::string_view id);
void SaveLong(std::string_view id, std::int64_t value);
std::int64_t GetLong(std::string_view id);

template <class T>
std::string Serialize(const T& value, bool prettyJson = false) {
    return WriteRecord(TypeOf<T>(), &value, prettyJson ? RecordLayout::Indented : RecordLayout::Compact);
}

/// Throws `RecordError`. To accept the text `null`, ask for a `std::optional`.
template <class T>
T Deserialize(std::string_view json) {
    T value{};
    ReadRecord(json, TypeOf<T>(), &value);
    return value;
}

/// Logs what cannot be read, and hands the failure to `error` if one is given.
bool TryDeserialize(std::string_view json, const TypeInfo& type, void* value, std::exception_ptr* error);

template <class T>
std::optional<T> TryDeserialize(std::string_view json, std::exception_ptr* error = nullptr) {
    T value{};
    return TryDeserialize(json, TypeOf<T>(), &value, error) ? std::optional<T>(std::move(value))
                                                            : std::nullopt;
}

template <class T>
void SaveData(std::string_view id, const T& data, bool storeId = true) {
    SaveString(id, Serialize(data), storeId);
}

/// Nothing when no record is stored. Throws when the stored one is damaged.
template <class T>
std::optional<T> LoadData(std::string_view id) {
    const std::optional<std::string> json = LoadString(id);
    return json ? Deserialize<std::optional<T>>(*json) : std::nullopt;
}

}  // namespace zezavedi::DataCache
