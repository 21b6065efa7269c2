/*
 * Holds the module table in `PerLaunch` storage: `Set` replaces it whole, and `All` returns a
 * reference.
 */
#include "debug/pages/code/CodeModules.h"

#include "engine/base/PerLaunch.h"

namespace zezavedi::CodeModules {

void Set(std::vector<CodeModule> modules) {
    PerLaunch<std::vector<CodeModule>>() = std::move(modules);
}

const std::vector<CodeModule>& All() {
    return PerLaunch<std::vector<CodeModule>>();
}

}  // namespace zezavedi::CodeModules
