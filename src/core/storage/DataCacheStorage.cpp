/*
 * Passes each call on to the preferences, except that 64-bit integers go through text and saving
 * goes through `PlayerPrefsSaver`.
 */
#include "core/storage/DataCacheStorage.h"

#include "core/runtime/PlayerPrefsSaver.h"
#include "core/util/text/Numbers.h"
#include "engine/platform/Preferences.h"

namespace zezavedi {

std::string DataCacheStoragePrefs::GetString(std::string_view key) const {
    return Preferences::GetString(key);
}

int DataCacheStoragePrefs::GetInt(std::string_view key) const {
    return Preferences::GetInt(key);
}

std::int64_t DataCacheStoragePrefs::GetLong(std::string_view key) const {
    // A stored 0 and a text that is no number look the same here; `HasKey` tells whether there is
    // a value at all.
    return ParseLong(GetString(key)).value_or(0);
}

void DataCacheStoragePrefs::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

void DataCacheStoragePrefs::SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

void DataCacheStoragePrefs::SetLong(std::string_view key, std::int64_t value) {
    // 5000000000, too large for 32 bits, is kept as "5000000000". Such a key must be read with
    // `GetLong`, not with `GetInt`.
    SetString(key, std::to_string(value));
}

bool DataCacheStoragePrefs::HasKey(std::string_view key) const {
    return Preferences::HasKey(key);
}

void DataCacheStoragePrefs::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
}

void DataCacheStoragePrefs::Save() {
    PlayerPrefsSaver::Save();
}

}  // namespace zezavedi
