// The predecessor of the custom events library. What is left of it is its rules and the form in which it
// stored its state, for the converter to read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/description/Description.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::analytics::OldQVCustomEvents {

/// Both are stored as numbers.
enum class QVCustomEventTriggerType { ENDGAME, INTERSTITIAL, STARTSESSION, DAILYSESSION, SECONDSPLAYED };
enum class QVMetric {
    LAUNCH_DAYS,
    MINUTES_PLAYED,
    LAUNCHES,
    END_GAME_SCREEN,
    INTERSTITIAL_RATIO,
    ALL_ADS_RATIO,
    DAYS_AFTER_INSTALL,
};

/// Each name is the key of a preference that holds a local date and time.
enum class QVCustomPrefsPaths {
    PrefsTimeDayInstallationCustomEvents,
    PrefsTotalTimePlayed,
    PrefsStartSessionTimeStamp,
    PrefsDailySessionTimeStamp,
};
ZZ_ENUM(QVCustomPrefsPaths, PrefsTimeDayInstallationCustomEvents, PrefsTotalTimePlayed,
        PrefsStartSessionTimeStamp, PrefsDailySessionTimeStamp);

using MetricValues = std::function<float(QVMetric metric)>;

/// Stored as an object with the one member "values".
template <class T>
struct SerializableList {
    std::vector<T> values;
};

struct QVRule {
    QVMetric metric{};
    float minValue = -1;
    float maxValue = -1;

    bool Holds(const MetricValues& valueOf) const;
};

using ListOfQVRule = SerializableList<QVRule>;

struct QVComposedRule {
    std::string name;
    std::vector<ListOfQVRule> conditions;
    QVRule limit;

    /// When the limit holds, and all the rules of any one list do.
    bool Holds(const MetricValues& valueOf) const;
};

/// Stored as two lists of the same length, "keys" and "values".
template <class Key, class Value>
using SerializableDictionary = std::vector<std::pair<Key, Value>>;

using DictionaryOfQVCustomEventTriggerTypeLong =
    SerializableDictionary<QVCustomEventTriggerType, std::int64_t>;
/// Whether each rule has fired.
using DictionaryOfQVComposedRulesBoolean = SerializableDictionary<QVComposedRule, bool>;

/// These throw for a text that is not of that form.
DictionaryOfQVCustomEventTriggerTypeLong ReadCounters(std::string_view json);
DictionaryOfQVComposedRulesBoolean ReadConditions(std::string_view json);

std::string WriteCounters(const DictionaryOfQVCustomEventTriggerTypeLong& counters);
std::string WriteConditions(const DictionaryOfQVComposedRulesBoolean& conditions);

/// Takes its object out of any scene that still has one.
class QVCustomEvents final : public Component {
private:
    void OnCreate() override { Object().DestroyAtFrameEnd(); }
};

}  // namespace zezavedi::analytics::OldQVCustomEvents
