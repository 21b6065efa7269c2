// The cross-promotion module: it owns the list of the studio's other games.
#pragma once

#include "contracts/engagement/CrossPromoConfiguration.h"
#include "contracts/engagement/ICrossPromo.h"
#include "engagement/crosspromo/SortingProviders.h"

namespace zezavedi {
class IConfigurationManager;
class IMediator;
}  // namespace zezavedi

namespace zezavedi::engagement {

class CrossPromoException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the games come from.
class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;

    // Returns a reference, so the implementation must keep the list alive.
    virtual const GameEntries& Entries() const = 0;
};

// Keeps only a reference, so the configuration must outlive the provider.
class LocalAssetResourceProvider final : public IResourceProvider {
public:
    explicit LocalAssetResourceProvider(const CrossPromoConfiguration& asset) : _assetDatabase(asset) {}

    const GameEntries& Entries() const override { return _assetDatabase.Entries; }

private:
    const CrossPromoConfiguration& _assetDatabase;
};
ZZ_NAMED(LocalAssetResourceProvider);

class CrossPromo final : public Owner, public ICrossPromo {
public:
    CrossPromo(IRemoteConfig& remoteConfig, const IConfigurationManager& configurations, IMediator& mediator);

    std::optional<GameEntry> NextEntry() override;
    // A copy, which a later sort does not change under the caller.
    GameEntries Entries() const override { return _entries; }

    const IResourceProvider& ResourceProvider() const { return _resourceProvider; }
    /// How many entries `NextEntry` has handed out.
    std::size_t Counter() const { return _counter; }

private:
    // Starts from the provider's full list rather than from `_entries`, so sorting again does not
    // build on the previous result. If sorting throws, the old list stays.
    void SortEntries() { _entries = _sortingProvider.Sort(_resourceProvider.Entries()); }

    LocalAssetResourceProvider _resourceProvider;
    RemoteConfigSortingProvider _sortingProvider;
    GameEntries _entries;
    // Runs on across a new sort and is reduced only when used: after 5 calls, a list of 3
    // continues at index 2.
    std::size_t _counter = 0;
};
ZZ_MODULE(CrossPromo);

}  // namespace zezavedi::engagement
