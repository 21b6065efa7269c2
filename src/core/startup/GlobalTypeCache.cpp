#include "core/startup/GlobalTypeCache.h"

#include <optional>
#include <stdexcept>

#include "engine/base/PerLaunch.h"

namespace zezavedi::GlobalTypeCache {
namespace {

struct State {
    std::optional<TypeCacheSource> Source;
};

const TypeCacheSource& Source() {
    const auto& source = PerLaunch<State>().Source;
    if (!source) {
        throw std::logic_error("No type cache has been loaded.");
    }
    return *source;
}

}  // namespace

void SetSource(TypeCacheSource source) {
    PerLaunch<State>().Source = std::move(source);
}

std::span<const ModuleDeclaration> GetAllModules() {
    return Source().Modules;
}

std::span<const ConfigurationClass> GetAllConfigurations() {
    return Source().Configurations;
}

}  // namespace zezavedi::GlobalTypeCache
