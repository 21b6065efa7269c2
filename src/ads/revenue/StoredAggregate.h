// What an aggregator has gathered since its last report, and the record in which that outlasts a launch.
#pragma once

#include <string>
#include <string_view>

#include "core/storage/DataCache.h"
#include "engine/base/Log.h"

namespace zezavedi::ads {

template <class Record>
class StoredAggregate {
public:
    /// A damaged record is logged and dropped. The key must be a constant.
    explicit StoredAggregate(std::string_view key) : _key(key) {
        try {
            _data = DataCache::LoadData<Record>(key).value_or(Record());
        } catch (const std::exception& error) {
            Log::Exception(error);
            Clear();
        }
    }

    Record* operator->() { return &_data; }
    const Record* operator->() const { return &_data; }

    void Store() const { DataCache::SaveData(_key, _data); }
    std::string Print() const { return DataCache::Serialize(_data, true); }

    void Clear() {
        _data = {};
        DataCache::RemoveData(_key);
    }

private:
    std::string_view _key;
    Record _data;
};

}  // namespace zezavedi::ads
