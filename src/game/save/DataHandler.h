// A record that is bound to one key of the record store.
#pragma once

#include <optional>
#include <string>

#include "core/storage/DataCache.h"

namespace zezavedi::game {

/// Builds a record out of what an earlier version stored.
template <class T>
class IDataMigrator {
public:
    virtual ~IDataMigrator() = default;

    virtual std::optional<T> TryMigrateData() = 0;
};

/// Tells the crash reports that a record could not be read.
void ReportUnreadableRecord(std::string_view key, const std::exception& error);

template <class T>
class DataHandler {
public:
    explicit DataHandler(std::string dataKey) : _dataKey(std::move(dataKey)) {}

    T Data{};

    /// The migrator is asked only when nothing is stored. What cannot be read leaves `Data` as it is.
    void LoadData(IDataMigrator<T>* migrator = nullptr) {
        if (HasData()) {
            LoadStored();
        } else if (std::optional<T> migrated = migrator ? migrator->TryMigrateData() : std::nullopt) {
            Data = *std::move(migrated);
        }
    }

    void SaveData() const { DataCache::SaveData(_dataKey, Data); }
    bool HasData() const { return DataCache::HasData(_dataKey); }

    void RemoveData() {
        DataCache::RemoveData(_dataKey);
        Data = {};
    }

private:
    void LoadStored() {
        try {
            Data = DataCache::LoadData<T>(_dataKey).value_or(T{});
        } catch (const std::exception& error) {
            ReportUnreadableRecord(_dataKey, error);
        }
    }

    std::string _dataKey;
};

}  // namespace zezavedi::game
