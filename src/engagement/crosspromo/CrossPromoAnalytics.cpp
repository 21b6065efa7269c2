/*
 * Turns impressions, clicks and store visits of cross promotion into messages on the mediator. A
 * report about one game can send two: an attribution message, whose type differs between
 * impressions and clicks, and then an analytics event. Icons go through `ReportResource`, which
 * checks the ids and names the medium, while games in the mini store go through `ReportStoreApp`.
 * Reports about the store as a whole or the more-games button send the analytics event alone. The
 * mediator must exist before the first report.
 */
#include "engagement/crosspromo/CrossPromoAnalytics.h"

#include "contracts/Services.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AttributionMessages.h"
#include "core/bus/IMediator.h"
#include "engine/runtime/Application.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {
namespace {

using Text = const std::string&;

constexpr const char* GroupCrossPromotion = "cross_promotion";
constexpr const char* ParamCrossPromotionOpenedFrom = "opened_from";
constexpr const char* ParamCrossPromotionAppId = "appID";
constexpr const char* ParamCrossPromotionTrackId = "trackID";
/// The reports are built on this spelling.
constexpr const char* ParamCrossPromotionCampaign = "compaign";
constexpr const char* ParamCrossPromotionMedia = "media";

constexpr const char* EventCrossPromotionResourceImpression = "qv_cp_impression";
constexpr const char* EventCrossPromotionResourceClick = "qv_cp_click";
constexpr const char* EventCrossPromotionStoreImpression = "qv_cp_store_app_impression";
constexpr const char* EventCrossPromotionStoreClick = "qv_cp_store_app_click";
constexpr const char* EventCrossPromotionStoreShow = "qv_cp_store_show";
constexpr const char* EventCrossPromotionStoreShowNoAction = "qv_cp_store_show_no_action";
constexpr const char* EventCrossPromotionMoreGamesButtonClicked = "qv_cp_more_games_button_click";

/// In the order of `CrossPromoMediaTypes`.
constexpr const char* MediaSuffixes[] = {
    "-unknown", "-video", "-banner", "-icon", "-text", "-settings-button-icon", "-more-games-panel-icons"};

std::string OrUnknown(Text text) {
    return text.empty() ? "Unknown" : text;
}

// Names the running game, not the promoted one: identifier `a.b` gives `a.b-store`.
std::string CrossPromotionCampaignStore() {
    return Application::Info().Identifier + "-store";
}

void SendEvent(const char* name, std::vector<QvParameter> parameters) {
    Services::Mediator()->Send(AnalyticsEvent(name, std::move(parameters)));
}

// `Message` must be an aggregate that declares these four fields in this order, as designated
// initializers demand. Its type alone tells an impression from a click.
template <class Message>
void SendAttribution(Text storeId, Text campaign, Text openFrom) {
    Services::Mediator()->Send(Message{
        .AppID = storeId, .Campaign = campaign, .OpenFrom = openFrom, .GroupId = GroupCrossPromotion});
}

// `isAttributed` governs only the attribution message; the analytics event goes out either way.
// Impressions pass true, clicks pass `openStore`.
template <class Message>
void ReportResource(const char* event, Text appId, Text trackId, Text mediaName, bool isAttributed) {
    const std::string& storeId = CrossPromoAnalytics::StoreId(appId, trackId);
    // On iOS both ids are needed, as the store id is then `trackId`. Elsewhere the store id is
    // `appId` itself, and an empty `trackId` does not stop the report.
    if (appId.empty() || storeId.empty()) {
        return;
    }
    const std::string media = OrUnknown(mediaName);
    if (isAttributed) {
        SendAttribution<Message>(storeId, media, "");
    }
    std::vector<QvParameter> parameters{{ParamCrossPromotionAppId, appId},
                                        {ParamCrossPromotionMedia, media},
                                        {ParamCrossPromotionCampaign, media}};
    // The iOS list begins with the track id: `trackID`, `appID`, `media`, `compaign`.
    if (Native::IsIos()) {
        parameters.insert(parameters.begin(), QvParameter(ParamCrossPromotionTrackId, trackId));
    }
    SendEvent(event, std::move(parameters));
}

// The campaign is the same for each game in the store; `openedFrom` carries the place in both
// messages.
template <class Message>
void ReportStoreApp(const char* event, Text appId, Text openedFrom) {
    SendAttribution<Message>(appId, CrossPromotionCampaignStore(), openedFrom);
    SendEvent(event, {{ParamCrossPromotionAppId, appId}, {ParamCrossPromotionOpenedFrom, openedFrom}});
}

}  // namespace

namespace CrossPromoAnalytics {

std::string GetMediaName(CrossPromoMediaTypes media) {
    const auto index = static_cast<std::size_t>(media);
    // The bound covers media without a suffix: `MiniStorePainelIcons` is 7, while the suffixes
    // have indices 0 to 6, so its name is empty and `ReportResource` sends "Unknown".
    return index < std::size(MediaSuffixes) ? Application::Info().Identifier + MediaSuffixes[index] : "";
}

// Returns one of the arguments by reference, so the result must not outlive them; a temporary
// lasts only to the end of the calling expression.
const std::string& StoreId(Text appId, Text trackId) {
    return Native::IsIos() ? trackId : appId;
}

void CrossPromotionResourceImpression(Text appId, Text trackId, Text mediaName) {
    ReportResource<RecordCrossPromoImpression>(EventCrossPromotionResourceImpression, appId, trackId,
                                               mediaName, true);
}

void CrossPromotionResourceImpression(Text appId, Text trackId, CrossPromoMediaTypes media) {
    // The name is a string, so this picks the overload above rather than calling itself.
    CrossPromotionResourceImpression(appId, trackId, GetMediaName(media));
}

void CrossPromotionResourceClick(Text appId, Text trackId, Text mediaName, bool openStore) {
    ReportResource<CrossPromoStoreEvent>(EventCrossPromotionResourceClick, appId, trackId, mediaName,
                                         openStore);
}

void CrossPromotionResourceClick(Text appId, Text trackId, CrossPromoMediaTypes media, bool openStore) {
    CrossPromotionResourceClick(appId, trackId, GetMediaName(media), openStore);
}

void CrossPromotionStoreImpression(Text appId, Text openedFrom) {
    ReportStoreApp<RecordCrossPromoImpression>(EventCrossPromotionStoreImpression, appId, openedFrom);
}

void CrossPromotionStoreClick(Text appId, Text openedFrom) {
    ReportStoreApp<CrossPromoStoreEvent>(EventCrossPromotionStoreClick, appId, openedFrom);
}

void CrossPromotionStoreShow(Text openedFrom) {
    SendEvent(EventCrossPromotionStoreShow, {QvParameter(ParamCrossPromotionOpenedFrom, openedFrom)});
}

void CrossPromotionStoreShowNoAction(Text openedFrom) {
    SendEvent(EventCrossPromotionStoreShowNoAction, {QvParameter(ParamCrossPromotionOpenedFrom, openedFrom)});
}

void CrossPromotionMoreGamesButtonClicked(Text appId, Text openedFrom) {
    // A button without a game is not reported. An empty place is sent as "Unknown" here, while the
    // store events pass it unchanged.
    if (!appId.empty()) {
        SendEvent(
            EventCrossPromotionMoreGamesButtonClicked,
            {{ParamCrossPromotionAppId, appId}, {ParamCrossPromotionOpenedFrom, OrUnknown(openedFrom)}});
    }
}

}  // namespace CrossPromoAnalytics

// The two resource helpers take the medium first, while the functions they forward to take it
// after the ids.
void CrossPromoAnalyticsHelper::DispatchResourceImpression(CrossPromoMediaTypes media, Text appId,
                                                           Text trackId) {
    CrossPromoAnalytics::CrossPromotionResourceImpression(appId, trackId, media);
}

void CrossPromoAnalyticsHelper::DispatchResourceClick(CrossPromoMediaTypes media, Text appId, Text trackId,
                                                      bool openStore) {
    CrossPromoAnalytics::CrossPromotionResourceClick(appId, trackId, media, openStore);
}

void CrossPromoAnalyticsHelper::DispatchStoreShow(Text location) {
    CrossPromoAnalytics::CrossPromotionStoreShow(location);
}

void CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(Text location) {
    CrossPromoAnalytics::CrossPromotionStoreShowNoAction(location);
}

}  // namespace zezavedi::engagement
