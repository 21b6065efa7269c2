// A row of the table of configurations: how to make the asset that a file is read into.
#pragma once

#include <functional>
#include <memory>

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

struct ConfigurationClass {
    const TypeInfo* Type = nullptr;
    std::function<std::shared_ptr<AConfigurationScriptable>()> Create;
};

template <std::derived_from<AConfigurationScriptable> T>
ConfigurationClass DeclareConfiguration() {
    return {&TypeOf<T>(), [] { return std::make_shared<T>(); }};
}

}  // namespace zezavedi
