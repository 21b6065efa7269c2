// The orders in which the promoted games can be shown.
#pragma once

#include <string_view>
#include <vector>

#include "contracts/engagement/GameEntry.h"
#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "core/description/Containers.h"

namespace zezavedi::engagement {

using GameEntries = std::vector<GameEntry>;

class ISortingProvider {
public:
    virtual ~ISortingProvider() = default;

    virtual GameEntries Sort(const GameEntries& entries) const = 0;
};

class AsIsSortingProvider final : public ISortingProvider {
public:
    GameEntries Sort(const GameEntries& entries) const override { return entries; }
};

/// Drops the running game, and moves the installed ones to the end.
class InstalledAppsSortingProvider final : public ISortingProvider {
public:
    GameEntries Sort(const GameEntries& entries) const override;
};

struct SortingProviderRemoteData : ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "cp_sorting_provider";

    /// Whether each game is shown, by its id, in the order of display.
    OrderedMap<std::string, bool> Games;
};

namespace SortingProviderConverter {

/// The remote value is the dictionary alone, not a record around it. Throws if it is anything else.
SortingProviderRemoteData Read(std::string_view text);

}  // namespace SortingProviderConverter

/// The remote order, as it is when the provider is made, and then the rule of the installed games.
class RemoteConfigSortingProvider final : public ISortingProvider {
public:
    explicit RemoteConfigSortingProvider(const IRemoteConfig& remoteConfig);

    GameEntries Sort(const GameEntries& entries) const override;

private:
    GameEntries InRemoteOrder(const GameEntries& local) const;

    SortingProviderRemoteData _remoteData;
};
ZZ_NAMED(RemoteConfigSortingProvider);

}  // namespace zezavedi::engagement
