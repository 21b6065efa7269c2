/*
 * Keeps the page registrations in `PerLaunch` storage: `Set` replaces the whole table, and `All`
 * returns a reference to that same table.
 */
#include "debug/menu/DebugPageRegistration.h"

#include "engine/base/PerLaunch.h"

namespace zezavedi::DebugPageRegistry {
namespace {

struct Registry {
    std::vector<DebugPageRegistration> Pages;
};

}  // namespace

void Set(std::vector<DebugPageRegistration> pages) {
    PerLaunch<Registry>().Pages = std::move(pages);
}

const std::vector<DebugPageRegistration>& All() {
    return PerLaunch<Registry>().Pages;
}

}  // namespace zezavedi::DebugPageRegistry
