// The events about rounds, ads and where the player came from.
#pragma once

#include <cstdint>

#include "analytics/vantor/events/VantorEvent.h"

namespace zezavedi::analytics::corvanta {

// Shows the pattern of the events here: public fields that the sender sets, a type name, and
// Fields(), which hands the fields to the base class. A field does not register itself, so a new
// one must also be listed in Fields(). The list holds pointers into this object and is valid only
// while the event lives.
class MatchStart final : public VantorEvent {
public:
    StringField GameMode{"game_mode", "GameMode", Presence::Required, 50};
    Field<int> LevelIndex{"level_index", "LevelIndex", Presence::Required};
    // In milliseconds a 32-bit int would overflow after about 24.8 days.
    Field<std::int64_t> UserEngagementTimeMs{"user_engagement_time_ms", "UserEngagementTimeMs",
                                             Presence::Required};

private:
    std::string TypeName() const override { return "match_start"; }
    FieldList Fields() const override { return {&GameMode, &LevelIndex, &UserEngagementTimeMs}; }
};

// Has the fields of MatchStart and a score.
class Match final : public VantorEvent {
public:
    StringField GameMode{"game_mode", "GameMode", Presence::Required, 50};
    Field<int> LevelIndex{"level_index", "LevelIndex", Presence::Required};
    // A score of 0 counts as set, because Field marks every call of Set; only texts treat empty as
    // absent.
    Field<int> Score{"score", "Score", Presence::Required};
    Field<std::int64_t> UserEngagementTimeMs{"user_engagement_time_ms", "UserEngagementTimeMs",
                                             Presence::Required};

private:
    std::string TypeName() const override { return "match"; }
    FieldList Fields() const override { return {&GameMode, &LevelIndex, &Score, &UserEngagementTimeMs}; }
};

/// Any paid ad but a rewarded one.
class Interstitial final : public VantorEvent {
public:
    // Setting an empty network is silently ignored, since the field is optional; an empty Type
    // below logs an error.
    StringField Network{"network", "Network", Presence::Optional, 50};
    StringField Type{"type", "Type", Presence::Required, 50};
    // Without a call of Set it stays unset, which differs from a value of 0.
    Field<double> Value{"value", "Value"};

private:
    std::string TypeName() const override { return "interstitial"; }
    FieldList Fields() const override { return {&Network, &Type, &Value}; }
};

// Has a placement where Interstitial has a type. None of its fields is required, so Validate never
// warns here of a missing one.
class RewardedVideo final : public VantorEvent {
public:
    StringField Network{"network", "Network", Presence::Optional, 50};
    StringField PlacementName{"placement_name", "PlacementName", Presence::Optional, 50};
    Field<double> Value{"value", "Value"};

private:
    std::string TypeName() const override { return "rewarded_video"; }
    FieldList Fields() const override { return {&Network, &PlacementName, &Value}; }
};

// Unlike the two ad events above, it gives its amount as an integer together with a currency, and
// both are required.
class AdRevenue final : public VantorEvent {
public:
    StringField AdType{"ad_type", "AdType", Presence::Required, 50};
    // The limit of 10 only makes Validate warn; a longer text is kept whole.
    StringField LocalCurrency{"local_currency", "LocalCurrency", Presence::Required, 10};
    StringField Mediation{"mediation", "Mediation", Presence::Required, 50};
    // A 64-bit integer avoids the rounding of a double, and an int would end at 2,147,483,647.
    Field<std::int64_t> MicrosValue{"micros_value", "MicrosValue", Presence::Required};
    StringField Network{"network", "Network", Presence::Optional, 50};
    Field<std::int64_t> UserEngagementTimeMs{"user_engagement_time_ms", "UserEngagementTimeMs",
                                             Presence::Required};

private:
    std::string TypeName() const override { return "ad_revenue"; }
    FieldList Fields() const override {
        return {&AdType, &LocalCurrency, &Mediation, &MicrosValue, &Network, &UserEngagementTimeMs};
    }
};

// Texts only, so an empty value never counts as set. For Campaign and MediaSource it is logged as
// an error, and Validate then warns that they are missing; the other three are simply left unset.
class Attribution final : public VantorEvent {
public:
    StringField Adset{"adset", "Adset", Presence::Optional, 256};
    StringField Campaign{"campaign", "Campaign", Presence::Required, 256};
    StringField Keywords{"keywords", "Keywords", Presence::Optional, 256};
    StringField MediaSource{"media_source", "MediaSource", Presence::Required, 256};
    StringField SiteId{"site_id", "SiteId", Presence::Optional, 256};

private:
    std::string TypeName() const override { return "attribution"; }
    FieldList Fields() const override { return {&Adset, &Campaign, &Keywords, &MediaSource, &SiteId}; }
};

}  // namespace zezavedi::analytics::corvanta
