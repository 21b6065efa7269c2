// Where this installation came from, and where cross promotion sends the player.
#pragma once

#include <optional>
#include <string>

#include "contracts/analytics/AnalyticsMarkers.h"

namespace zezavedi {

/// The fields are spelled as the SDK's JSON spells them.
struct AppsFlyerConversionData {
    using Text = std::optional<std::string>;

    // An absent text stays nullopt, which differs from one that is present but empty. Renaming a
    // field breaks its match with the JSON key.
    Text adgroup;
    Text campaign;
    Text media_source;
    Text retargeting_conversion_type;
    Text adset_id;
    Text campaign_id;
    Text iscache;
    Text install_time;
    // The one field that is not optional: if it is never set it reads false, the same as an
    // explicit false.
    bool is_first_launch = false;
    Text adgroup_id;
    Text af_sub5l;
    Text click_time;
    Text agency;
    // Costs and times are kept as text too, so whoever needs a number has to parse it and cope
    // with a missing or malformed value.
    Text cost_cents_USD;
    Text advertising_id;
    Text adset;
    Text af_sub3;
    Text af_siteid;
    Text http_referrer;
    Text orig_cost;
    Text af_sub4;
    Text af_cpi;
    Text af_sub1;
    Text af_click_lookback;
    Text af_sub2;
    Text af_status;
    Text af_keywords;
};
// Repeats the fields in the order of their declaration. Keep the two lists in step when a field is
// added, renamed or removed.
ZZ_RECORD(AppsFlyerConversionData, (),
          (adgroup, campaign, media_source, retargeting_conversion_type, adset_id, campaign_id, iscache,
           install_time, is_first_launch, adgroup_id, af_sub5l, click_time, agency, cost_cents_USD,
           advertising_id, adset, af_sub3, af_siteid, http_referrer, orig_cost, af_sub4, af_cpi, af_sub1,
           af_click_lookback, af_sub2, af_status, af_keywords));

struct AppsFlyerDataReceivedEvent : IAnalyticsEvent, IHistoryTracked, IGroupedEvent {
    AppsFlyerConversionData ConversionData;
    // The IGroupedEvent marker is an empty struct and brings no such member, so each grouped
    // message declares its own.
    std::string GroupId;
};
ZZ_RECORD(AppsFlyerDataReceivedEvent, (IAnalyticsEvent, IHistoryTracked, IGroupedEvent),
          (ConversionData, GroupId));

// Carries no IGroupedEvent marker and no GroupId, unlike the other messages here, so it belongs to
// no group that could be switched off.
struct AttributionEvent : IAnalyticsEvent, IHistoryTracked {
    std::string SourceId;
    std::string Campaign;
};
ZZ_RECORD(AttributionEvent, (IAnalyticsEvent, IHistoryTracked), (SourceId, Campaign));

/// A promoted game was shown.
struct RecordCrossPromoImpression : IAnalyticsEvent, IHistoryTracked, IGroupedEvent {
    std::string AppID;
    std::string Campaign;
    std::string OpenFrom;
    std::string GroupId;
};
ZZ_RECORD(RecordCrossPromoImpression, (IAnalyticsEvent, IHistoryTracked, IGroupedEvent),
          (AppID, Campaign, OpenFrom, GroupId));

/// The player chose a promoted game. It is the attribution module that opens its store page.
struct CrossPromoStoreEvent : IAnalyticsEvent, IHistoryTracked, IGroupedEvent {
    // The same four fields as in RecordCrossPromoImpression. The types are kept apart, so a
    // handler tells a choice from a mere showing by the message type and needs no flag.
    std::string AppID;
    std::string Campaign;
    std::string OpenFrom;
    std::string GroupId;
};
ZZ_RECORD(CrossPromoStoreEvent, (IAnalyticsEvent, IHistoryTracked, IGroupedEvent),
          (AppID, Campaign, OpenFrom, GroupId));

}  // namespace zezavedi
