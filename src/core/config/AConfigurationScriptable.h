// The base of every configuration: build-time settings, shipped as Configurations/<class name>.json.
#pragma once

#include <string>

#include "core/description/Description.h"

namespace zezavedi {

/// Describe a subclass with `ZZ_RECORD(Name, (AConfigurationScriptable), (fields))`. A picture or a template
/// is named by its resource path.
struct AConfigurationScriptable {
    bool Enabled = true;

    virtual ~AConfigurationScriptable() = default;
    /// A module that names this configuration exists only when this is true.
    virtual bool IsEnabled() const { return Enabled; }
};
ZZ_RECORD(AConfigurationScriptable, (), (Enabled));

/// The class name without the words "Configuration" and "Scriptable".
std::string ShortName(const TypeInfo& configurationType);

}  // namespace zezavedi
