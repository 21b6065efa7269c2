/*
 * Shortens a configuration's class name by erasing every occurrence of two fixed words:
 * `StatusBarConfiguration` becomes `StatusBar`, and `AConfigurationScriptable` becomes `A`.
 */
#include "core/config/AConfigurationScriptable.h"

#include <string_view>

namespace zezavedi {

std::string ShortName(const TypeInfo& configurationType) {
    std::string name(configurationType.Name);
    for (const std::string_view word : {"Configuration", "Scriptable"}) {
        for (auto at = name.find(word); at != std::string::npos; at = name.find(word, at)) {
            name.erase(at, word.size());
        }
    }
    return name;
}

}  // namespace zezavedi
