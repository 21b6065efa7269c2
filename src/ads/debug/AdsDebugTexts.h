// The longer texts of the ads' debug page, in rich text.
#pragma once

#include <optional>
#include <string>

#include "ads/config/AdsRuntimeData.h"
#include "contracts/ads/AdTypes.h"

namespace zezavedi {
class IAdVisibilityBanManager;
class IAds;
}  // namespace zezavedi

namespace zezavedi::ads {

class AdsStats;
class MediationManager;

namespace AdsDebugTexts {

std::string Versions(MediationManager& mediation);
std::string AdState(const IAds& ads);
std::string Probabilities(const std::optional<AdsRuntimeData>& rules);
std::string TotalStats(const AdsStats& stats);

std::string Stats(AdType type, const AdsStats& stats);
std::string UnitIds(AdType type, const IAds& ads);
std::string PostBidding(AdType type, const MediationManager& mediation);
std::string Bans(AdType type, const IAdVisibilityBanManager& banManager);
std::string Info(AdType type, const IAds& ads);

}  // namespace AdsDebugTexts

}  // namespace zezavedi::ads
