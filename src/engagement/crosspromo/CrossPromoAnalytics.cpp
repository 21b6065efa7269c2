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
constexpr const char* ParamOpenedFrom = "opened_from";
constexpr const char* ParamAppId = "appID";
constexpr const char* ParamTrackId = "trackID";
/// The reports are built on this spelling.
constexpr const char* ParamCampaign = "compaign";
constexpr const char* ParamMedia = "media";

/// In the order of `CrossPromoMediaTypes`.
constexpr const char* MediaSuffixes[] = {
    "-unknown", "-video", "-banner", "-icon", "-text", "-settings-button-icon", "-more-games-panel-icons"};

std::string OrUnknown(Text text) {
    return text.empty() ? "Unknown" : text;
}

void SendEvent(const char* name, std::vector<QvParameter> parameters) {
    Services::Mediator()->Send(AnalyticsEvent(name, std::move(parameters)));
}

template <class Message>
void SendAttribution(Text storeId, Text campaign, Text openFrom) {
    Services::Mediator()->Send(Message{
        .AppID = storeId, .Campaign = campaign, .OpenFrom = openFrom, .GroupId = GroupCrossPromotion});
}

template <class Message>
void ReportResource(const char* event, Text appId, Text trackId, Text mediaName, bool isAttributed) {
    const std::string& storeId = CrossPromoAnalytics::StoreId(appId, trackId);
    if (appId.empty() || storeId.empty()) {
        return;
    }
    const std::string media = OrUnknown(mediaName);
    if (isAttributed) {
        SendAttribution<Message>(storeId, media, "");
    }
    std::vector<QvParameter> parameters{{ParamAppId, appId}, {ParamMedia, media}, {ParamCampaign, media}};
    if (Native::IsIos()) {
        parameters.insert(parameters.begin(), QvParameter(ParamTrackId, trackId));
    }
    SendEvent(event, std::move(parameters));
}

template <class Message>
void ReportStoreApp(const char* event, Text appId, Text openedFrom) {
    SendAttribution<Message>(appId, Application::Info().Identifier + "-store", openedFrom);
    SendEvent(event, {{ParamAppId, appId}, {ParamOpenedFrom, openedFrom}});
}

}  // namespace

namespace CrossPromoAnalytics {

std::string GetMediaName(CrossPromoMediaTypes media) {
    const auto index = static_cast<std::size_t>(media);
    return index < std::size(MediaSuffixes) ? Application::Info().Identifier + MediaSuffixes[index] : "";
}

const std::string& StoreId(Text appId, Text trackId) {
    return Native::IsIos() ? trackId : appId;
}

void CrossPromotionResourceImpression(Text appId, Text trackId, Text mediaName) {
    ReportResource<RecordCrossPromoImpression>("qv_cp_impression", appId, trackId, mediaName, true);
}

void CrossPromotionResourceClick(Text appId, Text trackId, Text mediaName, bool openStore) {
    ReportResource<CrossPromoStoreEvent>("qv_cp_click", appId, trackId, mediaName, openStore);
}

void CrossPromotionStoreImpression(Text appId, Text openedFrom) {
    ReportStoreApp<RecordCrossPromoImpression>("qv_cp_store_app_impression", appId, openedFrom);
}

void CrossPromotionStoreClick(Text appId, Text openedFrom) {
    ReportStoreApp<CrossPromoStoreEvent>("qv_cp_store_app_click", appId, openedFrom);
}

void CrossPromotionStoreShow(Text openedFrom) {
    SendEvent("qv_cp_store_show", {QvParameter(ParamOpenedFrom, openedFrom)});
}

void CrossPromotionStoreShowNoAction(Text openedFrom) {
    SendEvent("qv_cp_store_show_no_action", {QvParameter(ParamOpenedFrom, openedFrom)});
}

void CrossPromotionMoreGamesButtonClicked(Text appId, Text openedFrom) {
    if (!appId.empty()) {
        SendEvent("qv_cp_more_games_button_click",
                  {{ParamAppId, appId}, {ParamOpenedFrom, OrUnknown(openedFrom)}});
    }
}

}  // namespace CrossPromoAnalytics

void CrossPromoAnalyticsHelper::DispatchResourceImpression(CrossPromoMediaTypes media, Text appId,
                                                           Text trackId) {
    CrossPromoAnalytics::CrossPromotionResourceImpression(appId, trackId,
                                                          CrossPromoAnalytics::GetMediaName(media));
}

void CrossPromoAnalyticsHelper::DispatchResourceClick(CrossPromoMediaTypes media, Text appId, Text trackId,
                                                      bool openStore) {
    CrossPromoAnalytics::CrossPromotionResourceClick(appId, trackId, CrossPromoAnalytics::GetMediaName(media),
                                                     openStore);
}

}  // namespace zezavedi::engagement
