/*
 * Turns the local list of promoted games into the list to display. `RemoteConfigSortingProvider`
 * reads the remote dictionary once, when constructed. Its `Sort` drops entries without ids,
 * applies the remote order if there is one, and ends with `InstalledAppsSortingProvider`, so
 * installed games come last whatever the remote order says.
 */
#include "engagement/crosspromo/SortingProviders.h"

#include <algorithm>

#include "core/storage/RecordDocument.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "native/apps/DeviceApps.h"

namespace zezavedi::engagement {
namespace {

// Works on its own copy of the list and logs one warning for each entry dropped.
GameEntries WithIds(GameEntries entries, std::string_view warningOfEmptyId) {
    for (auto dropped = std::erase_if(entries, std::mem_fn(&GameEntry::IsEmpty)); dropped > 0; --dropped) {
        Log::Warning(warningOfEmptyId);
    }
    return entries;
}

std::vector<std::string> ShownIds(const SortingProviderRemoteData& remote) {
    std::vector<std::string> ids;
    for (const auto& [id, isShown] : remote.Games) {
        if (id.empty()) {
            Log::Warning("Null game entry was found in remote config");
        } else if (isShown) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace

GameEntries InstalledAppsSortingProvider::Sort(const GameEntries& entries) const {
    GameEntries sorted = WithIds(entries, "Null game entry id was found when sorting.");
    std::erase_if(sorted, [](const GameEntry& entry) { return entry.Id == Application::Info().Identifier; });
    // Stable, so both groups keep their order: A, B, C with A installed becomes B, C, A.
    std::stable_partition(sorted.begin(), sorted.end(),
                          [](const GameEntry& entry) { return !DeviceApps::IsInstalled(entry.Id); });
    return sorted;
}

SortingProviderRemoteData SortingProviderConverter::Read(std::string_view text) {
    const RecordDocument document(text);
    if (document.Root().Kind != NodeKind::Object) {
        throw std::runtime_error(fmt::format("Expected Dictionary in {}", text));
    }
    SortingProviderRemoteData data;
    for (const RecordNode& member : document.Root()) {
        // One member of the wrong kind rejects the whole text, so a caller never gets a partial
        // order.
        if (member.Kind != NodeKind::Bool) {
            throw std::runtime_error(fmt::format("Expected a boolean for {}", member.Name));
        }
        // A repeated id keeps its last value.
        data.Games.insert_or_assign(std::string(member.Name), member.Text == "true");
    }
    data.WasFound = true;
    return data;
}

RemoteConfigSortingProvider::RemoteConfigSortingProvider(const IRemoteConfig& remoteConfig) {
    constexpr std::string_view Key = SortingProviderRemoteData::RemoteConfigKey;
    const std::string text = remoteConfig.GetString(Key);
    if (text.empty()) {
        return;
    }
    // On failure `_remoteData` stays empty, and `Sort` then keeps the local order.
    try {
        _remoteData = SortingProviderConverter::Read(text);
    } catch (const std::exception& error) {
        Log::Warning("[CP_SORT] Error deserializing RC value for {}: {}", Key, error.what());
    }
}

GameEntries RemoteConfigSortingProvider::Sort(const GameEntries& entries) const {
    GameEntries prepared = WithIds(entries, "Null game entry Id was found in local database");
    // Tests for any entries, not for shown ones: a remote value that sets each game to false
    // leaves nothing to display.
    if (_remoteData.Games.empty()) {
        Log::Warning("Remote config sorting providers aren't set, use local values");
    } else {
        prepared = InRemoteOrder(prepared);
    }
    return InstalledAppsSortingProvider().Sort(prepared);
}

// Keeps only games that are both local and shown remotely. With local A, B, C, D and remote B
// true, C false, A true, the result is B, A.
GameEntries RemoteConfigSortingProvider::InRemoteOrder(const GameEntries& local) const {
    const std::vector<std::string> ids = ShownIds(_remoteData);
    GameEntries ordered;
    for (const std::string& id : ids) {
        if (const auto found = std::ranges::find(local, id, &GameEntry::Id); found != local.end()) {
            ordered.push_back(*found);
        } else {
            Log::Warning("App id {0} from remote config was not found in local database entries", id);
        }
    }
    for (const GameEntry& entry : local) {
        if (std::ranges::count(ids, entry.Id) == 0) {
            Log::Warning("App id {0} from local database was not found in remote config entries", entry.Id);
        }
    }
    return ordered;
}

}  // namespace zezavedi::engagement
