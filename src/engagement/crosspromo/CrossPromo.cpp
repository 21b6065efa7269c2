/*
 * Builds the sorted list of promoted games at construction, sorts it again once the remote config
 * is ready, and hands the games out in turn.
 */
#include "engagement/crosspromo/CrossPromo.h"

#include "core/bus/IMediator.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "engagement/Modules.h"

namespace zezavedi::engagement {

CrossPromo::CrossPromo(IRemoteConfig& remoteConfig, const IConfigurationManager& configurations,
                       IMediator& mediator)
    : _resourceProvider(configurations.Get<CrossPromoConfiguration>()), _sortingProvider(remoteConfig) {
    // A `CrossPromoException` is logged and leaves the list empty; other exceptions leave the
    // constructor.
    try {
        SortEntries();
    } catch (const CrossPromoException&) {
        mediator.LogException(std::current_exception());
    }
    RemoteConfigExtensions::ExecuteWhenReady(remoteConfig, *this, [this] { SortEntries(); });
}

std::optional<GameEntry> CrossPromo::NextEntry() {
    if (_entries.empty()) {
        return std::nullopt;
    }
    // With 3 entries, successive calls give indices 0, 1, 2, 0; the check above also prevents a
    // division by zero.
    return _entries[_counter++ % _entries.size()];
}

ModuleDeclaration DeclareCrossPromo() {
    return Module<CrossPromo, IRemoteConfig, IConfigurationManager, IMediator>(
               {.ConfigurationType = &TypeOf<CrossPromoConfiguration>()})
        .Provides<ICrossPromo>();
}

}  // namespace zezavedi::engagement
