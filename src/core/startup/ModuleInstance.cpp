/*
 * Finds a view of the module by the address of the type's description, trying the class before the
 * interfaces.
 */
#include "core/startup/ModuleInstance.h"

namespace zezavedi {

void* ModuleInstance::As(const TypeInfo& type) const {
    if (&type == _type) {
        return _module.get();
    }
    for (const ModuleInterface& provided : _interfaces) {
        if (provided.Type == &type) {
            // An interface may lie at another address than the object itself, hence the cast.
            return provided.Cast(_module.get());
        }
    }
    return nullptr;
}

}  // namespace zezavedi
