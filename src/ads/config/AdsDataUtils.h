// Lays the remote records over the configuration asset. Where there is no remote record, pass a default one.
#pragma once

#include "ads/config/AdsRemoteConfigData.h"
#include "ads/config/MediationRuntimeData.h"
#include "contracts/ads/AdsConfiguration.h"

namespace zezavedi::ads::AdsDataUtils {

/// The remote record "AdsConfig" as it stands now.
AdsRemoteConfigData ReadRemoteData(const IRemoteConfig& rc);

/// The remote choice, or else the asset's, or else `Max`. Never `None`.
zezavedi::AdsMediationType AdsMediationType(const AdsConfiguration& config,
                                            const AdsRemoteConfigData& remoteData);

/// `None` has no ids of its own.
AdUnitIdsSet AdUnitIds(const AdsConfiguration& config, const AdsRemoteConfigData& remoteData,
                       zezavedi::AdsMediationType mediationType);

AdsRuntimeData CreateModuleData(const AdsConfiguration& config, const AdsRemoteConfigData& remoteData);

/// Throws for `None`.
MediationRuntimeData CreateMediationData(const AdsConfiguration& config,
                                         const AdsRemoteConfigData& remoteData,
                                         zezavedi::AdsMediationType mediationType, bool shouldStartAmazon,
                                         const IRemoteConfig& rc);

}  // namespace zezavedi::ads::AdsDataUtils
