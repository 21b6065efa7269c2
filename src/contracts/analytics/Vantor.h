// The settings of the publisher's analytics, and the module that stands in when they switch it off.
#pragma once

#include "core/config/AConfigurationScriptable.h"
#include "core/description/Secret.h"

namespace zezavedi {

class PlaceholderVantor {};
ZZ_MODULE(PlaceholderVantor);

enum class VantorEnvironment { Production, Staging };
ZZ_ENUM(VantorEnvironment, Production, Staging);

/// Each key is the text of a GUID.
struct VantorConfiguration : AConfigurationScriptable {
    VantorEnvironment Environment = VantorEnvironment::Production;
    Secret ProdApiKey;
    Secret ProdHMacKey;
    Secret StagingApiKey;
    Secret StagingHMacKey;

    /// What follows the API key in the ingestion host's name.
    std::string DomainSuffix;
    /// Without one the client sends no metrics about itself.
    std::string MetricsHost;
    /// A PEM file of the authorities to trust in place of the system's.
    std::string TrustedCa;
};
ZZ_RECORD(VantorConfiguration, (AConfigurationScriptable),
          (Environment, ProdApiKey, ProdHMacKey, StagingApiKey, StagingHMacKey, DomainSuffix, MetricsHost,
           TrustedCa));

}  // namespace zezavedi
