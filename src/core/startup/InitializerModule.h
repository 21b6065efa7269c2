// The module through which the debug menu receives the finished module map.
#pragma once

#include "core/startup/ModuleInitInfo.h"

namespace zezavedi {

class InitializerModule {
public:
    /// Empty until every main module has finished its start-up.
    zezavedi::ModuleMap ModuleMap() const { return _moduleMap; }
    void SetModuleMap(zezavedi::ModuleMap map) { _moduleMap = std::move(map); }

private:
    zezavedi::ModuleMap _moduleMap;
};
ZZ_MODULE(InitializerModule);

}  // namespace zezavedi
