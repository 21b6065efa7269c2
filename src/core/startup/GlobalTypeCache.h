// The classes that the start-up must find. The tables in `app` list them, so nothing is searched for at
// run time and their order is the same on every launch.
#pragma once

#include <span>
#include <vector>

#include "core/config/ConfigurationClass.h"
#include "core/startup/ModuleDeclaration.h"

namespace zezavedi {

struct TypeCacheSource {
    /// The order decides which module owns an interface that several provide.
    std::vector<ModuleDeclaration> Modules;
    std::vector<ConfigurationClass> Configurations;
};

namespace GlobalTypeCache {

void SetSource(TypeCacheSource source);

/// The lookups throw while there is no source.
std::span<const ModuleDeclaration> GetAllModules();
std::span<const ConfigurationClass> GetAllConfigurations();

}  // namespace GlobalTypeCache

}  // namespace zezavedi
