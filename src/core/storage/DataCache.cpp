/*
 * Stores texts as Base64 and passes integers straight to the storage. Records take the way of the
 * texts, as JSON. Beside the values it keeps a list of their keys, which is itself a record under
 * a key of its own, so saving or removing a text may write twice. A hidden component asks for a
 * write to the disk when the application loses the focus.
 */
#include "core/storage/DataCache.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/storage/DataCacheStorage.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/HandledException.h"
#include "core/util/text/Base64.h"
#include "core/util/text/Unicode.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::DataCache {
namespace {

constexpr std::string_view IdsListKey = "data_cache_keylist";

IDataCacheStorage& Storage() {
    return PerLaunch<DataCacheStoragePrefs>();
}

class DataCacheSaver final : public Component {
public:
    static void Ensure() {
        // One for each launch; the object is kept across scenes so that the saver does not vanish
        // with the scene that first needed it.
        Ref<DataCacheSaver>& instance = PerLaunch<Ref<DataCacheSaver>>();
        if (!instance) {
            SceneObject& object = SceneObject::Create("DataCachePlayerPrefsSaver");
            object.KeepAcrossScenes();
            instance = object.Add<DataCacheSaver>();
        }
    }

private:
    void OnFocus(bool hasFocus) override {
        if (!hasFocus) {
            Storage().Save();
        }
    }
};

void StoreIdsList(const IdsList& list) {
    // Without `false` the list would be entered on itself.
    SaveData(IdsListKey, list, false);
}

}  // namespace

void IdsList::Add(std::string_view id) {
    if (!Contains(id)) {
        Ids.emplace_back(id);
    }
}

void IdsList::Remove(std::string_view id) {
    if (const auto found = std::find(Ids.begin(), Ids.end(), id); found != Ids.end()) {
        Ids.erase(found);
    }
}

bool IdsList::Contains(std::string_view id) const {
    return CollectionExtensions::Contains(Ids, id);
}

bool HasData(std::string_view id) {
    return Storage().HasKey(id);
}

void RemoveData(std::string_view id) {
    DataCacheSaver::Ensure();
    Storage().DeleteKey(id);
    // The list is written again only if it held the key, which it does not for integers or for
    // texts saved without `storeId`.
    if (std::optional<IdsList> list = GetIdsList(); list && list->Contains(id)) {
        list->Remove(id);
        StoreIdsList(*list);
    }
}

std::optional<IdsList> GetIdsList() {
    try {
        return LoadData<IdsList>(IdsListKey);
    } catch (const RecordError& error) {
        Log::Error("The list of stored keys \"{}\" is damaged and starts anew: {}", IdsListKey, error.what());
        StoreIdsList({});
        return IdsList();
    }
}

void SaveString(std::string_view id, std::string_view value, bool storeId) {
    DataCacheSaver::Ensure();
    Storage().SetString(id, Base64::Encode(value));
    if (!storeId) {
        return;
    }
    // A key saved again, as a match is at every move, is on the list already.
    if (IdsList list = GetIdsList().value_or(IdsList()); !list.Contains(id)) {
        list.Add(id);
        StoreIdsList(list);
    }
}

std::optional<std::string> LoadString(std::string_view id) {
    DataCacheSaver::Ensure();
    const std::optional<std::string> bytes = Base64::Decode(Storage().GetString(id));
    if (!bytes) {
        throw RecordError(fmt::format("What is stored under \"{}\" is not Base64", id));
    }
    // An empty text counts as nothing here, yet `HasData` can still be true for its key.
    return bytes->empty() ? std::nullopt : std::optional(ToValidUtf8(*bytes));
}

void SaveInt(std::string_view id, int value) {
    Storage().SetInt(id, value);
}

int GetInt(std::string_view id) {
    return Storage().GetInt(id);
}

void SaveLong(std::string_view id, std::int64_t value) {
    Storage().SetLong(id, value);
}

std::int64_t GetLong(std::string_view id) {
    return Storage().GetLong(id);
}

bool TryDeserialize(std::string_view json, const TypeInfo& type, void* value, std::exception_ptr* error) {
    std::exception_ptr failure;
    try {
        ReadRecord(json, type, value);
    } catch (const std::exception&) {
        // Kept as a pointer so that the caller can examine or rethrow the very exception that is
        // logged here.
        failure = std::current_exception();
        Log::Error(HandledException(failure, "Error deserializing json").what());
    }
    // Written on success too, which clears whatever an earlier call left there.
    if (error != nullptr) {
        *error = failure;
    }
    return !failure;
}

}  // namespace zezavedi::DataCache
