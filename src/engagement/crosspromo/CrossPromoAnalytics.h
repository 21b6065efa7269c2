// What cross promotion reports. A tap opens a store page only through these: attribution does the opening.
#pragma once

#include <string>

namespace zezavedi::engagement {

/// Where a promoted game was shown.
enum class CrossPromoMediaTypes {
    Unknown,
    VideoPopup,
    Banner,
    Icon,
    Text,
    SettingsButtonIcon,
    MoreGamesPanelIcons,
    MiniStorePainelIcons,
};

namespace CrossPromoAnalytics {

/// The running game's id with the medium's suffix; empty for a medium that has none.
std::string GetMediaName(CrossPromoMediaTypes media);
/// The id by which this platform's store knows a game.
const std::string& StoreId(const std::string& appId, const std::string& trackId);

// For icons outside the mini store. Nothing is sent for a game without its ids.
void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                      const std::string& mediaName);
void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                      CrossPromoMediaTypes media);
void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                 const std::string& mediaName, bool openStore);
void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                 CrossPromoMediaTypes media, bool openStore);

// For the mini store. `appId` is the store id.
void CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom);
void CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom);
void CrossPromotionStoreShow(const std::string& openedFrom);
void CrossPromotionStoreShowNoAction(const std::string& openedFrom);

void CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom);

}  // namespace CrossPromoAnalytics

/// What the icons and panels call.
namespace CrossPromoAnalyticsHelper {

void DispatchResourceImpression(CrossPromoMediaTypes media, const std::string& appId,
                                const std::string& trackId);
void DispatchResourceClick(CrossPromoMediaTypes media, const std::string& appId, const std::string& trackId,
                           bool openStore);
void DispatchStoreShow(const std::string& location);
void DispatchStoreShowNoAction(const std::string& location);
using CrossPromoAnalytics::CrossPromotionStoreImpression;

}  // namespace CrossPromoAnalyticsHelper

}  // namespace zezavedi::engagement
