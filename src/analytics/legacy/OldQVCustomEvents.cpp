/*
 * Translates the former rules and counters to and from JSON, and evaluates the rules. Reading and
 * writing both pass through a pair of dictionary templates, which reach the from_json and to_json
 * overloads for the nested types. Malformed text surfaces as an exception, which the caller has to
 * handle.
 */
#include "analytics/legacy/OldQVCustomEvents.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "analytics/customevents/Rules.h"

namespace zezavedi::analytics::OldQVCustomEvents {
namespace {

using Json = nlohmann::ordered_json;

/// A member that is absent, or of an object that is null, keeps its default.
template <class T>
void ReadMember(const Json& object, const char* name, T& member) {
    // contains is false for anything but an object, so null does not reach at(), which would
    // throw.
    if (object.contains(name)) {
        object.at(name).get_to(member);
    }
}

// Keys and values belong together by position. A list that is absent reads as empty, so an object
// with neither gives an empty dictionary, while one key without a values list is 1 against 0 and
// throws.
template <class Key, class Value>
SerializableDictionary<Key, Value> ReadDictionary(std::string_view text) {
    const Json json = Json::parse(text);
    const auto keys = json.value("keys", std::vector<Key>());
    const auto values = json.value("values", std::vector<Value>());
    if (keys.size() != values.size()) {
        throw std::runtime_error(fmt::format(
            "there are {} keys and {} values after deserialization. Make sure that both key and value types "
            "are serializable.",
            keys.size(), values.size()));
    }
    SerializableDictionary<Key, Value> dictionary;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        dictionary.emplace_back(keys[index], values[index]);
    }
    return dictionary;
}

// Both lists are filled in the same pass, which keeps them equal in length, as ReadDictionary
// demands. An empty dictionary still writes both, as empty arrays.
template <class Key, class Value>
std::string WriteDictionary(const SerializableDictionary<Key, Value>& dictionary) {
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [key, value] : dictionary) {
        keys.emplace_back(key);
        values.emplace_back(value);
    }
    return Json{{"keys", keys}, {"values", values}}.dump();
}

}  // namespace

// The JSON library finds these by the namespace of their second argument, so they cannot be in the one above.

static void from_json(const Json& json, QVRule& rule) {
    // A bound that is absent stays at -1, the default of QVRule.
    ReadMember(json, "metric", rule.metric);
    ReadMember(json, "minValue", rule.minValue);
    ReadMember(json, "maxValue", rule.maxValue);
}

template <class T>
static void from_json(const Json& json, SerializableList<T>& list) {
    ReadMember(json, "values", list.values);
}

static void from_json(const Json& json, QVComposedRule& rule) {
    ReadMember(json, "name", rule.name);
    ReadMember(json, "conditions", rule.conditions);
    ReadMember(json, "limit", rule.limit);
}

static void to_json(Json& json, const QVRule& rule) {
    json = {{"metric", rule.metric}, {"minValue", rule.minValue}, {"maxValue", rule.maxValue}};
}

template <class T>
static void to_json(Json& json, const SerializableList<T>& list) {
    json["values"] = list.values;
}

static void to_json(Json& json, const QVComposedRule& rule) {
    json = {{"name", rule.name}, {"conditions", rule.conditions}, {"limit", rule.limit}};
}

// Only the bounds are lent to Rule; the metric serves to fetch the value and is not passed on.
bool QVRule::Holds(const MetricValues& valueOf) const {
    return Rule{.MinValue = minValue, .MaxValue = maxValue}.HoldsFor(valueOf(metric));
}

// A rule without any list never holds, because any_of over nothing is false. A list without rules
// does hold, because all_of over nothing is true, and then the limit alone decides.
bool QVComposedRule::Holds(const MetricValues& valueOf) const {
    const auto holds = [&](const QVRule& rule) { return rule.Holds(valueOf); };
    return holds(limit) && std::ranges::any_of(conditions, [&](const ListOfQVRule& list) {
               return std::ranges::all_of(list.values, holds);
           });
}

// The dictionary is a plain vector and would keep a repeated key. Two counts for one trigger leave
// no way to tell which is right, so the text is refused.
DictionaryOfQVCustomEventTriggerTypeLong ReadCounters(std::string_view json) {
    auto counters = ReadDictionary<QVCustomEventTriggerType, std::int64_t>(json);
    std::set<QVCustomEventTriggerType> seen;
    for (const auto& counter : counters) {
        if (!seen.insert(counter.first).second) {
            throw std::runtime_error("A counter is stored twice.");
        }
    }
    return counters;
}

// Repeated rules are let through here; ConvertConditions merges them.
DictionaryOfQVComposedRulesBoolean ReadConditions(std::string_view json) {
    return ReadDictionary<QVComposedRule, bool>(json);
}

std::string WriteCounters(const DictionaryOfQVCustomEventTriggerTypeLong& counters) {
    return WriteDictionary(counters);
}

std::string WriteConditions(const DictionaryOfQVComposedRulesBoolean& conditions) {
    return WriteDictionary(conditions);
}

}  // namespace zezavedi::analytics::OldQVCustomEvents
