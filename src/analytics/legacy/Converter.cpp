/*
 * Reads the two files and the date preferences of the former custom events, and rebuilds them as
 * data of the present library. GetVersion decides whether there is anything to convert, the Load
 * functions fetch the former state, and the Convert functions translate it piece by piece. Nothing
 * is erased on the way: a caller has to take what it needs from the conversions before it calls
 * ClearObsoletData, since they read the same files and preferences.
 */
#include "analytics/legacy/Converter.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/customevents/CustomEventLib.h"
#include "analytics/legacy/OldQVCustomEvents.h"
#include "core/util/CollectionExtensions.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Application.h"

namespace zezavedi::analytics::Converter {
namespace {

/// The rules and the counts of a few custom events.
constexpr std::size_t LargestFileBytes = 1 << 20;

using namespace OldQVCustomEvents;

// Pairs the triggers by meaning, so the numbers of the two enums need not agree. A trigger without
// a row here is lost in the conversion.
constexpr std::pair<QVCustomEventTriggerType, CustomEventTrigger> Triggers[] = {
    {QVCustomEventTriggerType::ENDGAME, CustomEventTrigger::EndGame},
    {QVCustomEventTriggerType::INTERSTITIAL, CustomEventTrigger::Interstitial},
    {QVCustomEventTriggerType::STARTSESSION, CustomEventTrigger::StartSession},
    {QVCustomEventTriggerType::DAILYSESSION, CustomEventTrigger::DailySession},
    {QVCustomEventTriggerType::SECONDSPLAYED, CustomEventTrigger::SecondsPlayed},
};

// A missing file means that no rule was stored. A file that exists but cannot be read throws,
// while one that is read but not understood is logged and counts as empty.
DictionaryOfQVComposedRulesBoolean LoadConditions() {
    if (!std::filesystem::exists(PathSerializationConditions())) {
        return {};
    }
    // Going on without it would let every rule fire a second time.
    const std::optional<std::string> json = Files::Read(PathSerializationConditions(), LargestFileBytes);
    if (!json) {
        throw std::runtime_error("The conditions file cannot be read.");
    }
    try {
        return ReadConditions(*json);
    } catch (const std::exception&) {
        Log::Error("Could not load Conditions File");
        return {};
    }
}

DictionaryOfQVCustomEventTriggerTypeLong LoadCounters() {
    if (!std::filesystem::exists(PathSerializationEvents())) {
        return {};
    }
    // value() throws when the file could not be read, so here, unlike in LoadConditions, an
    // unreadable file also ends in the catch and counts as empty.
    try {
        return ReadCounters(Files::Read(PathSerializationEvents(), LargestFileBytes).value());
    } catch (const std::exception&) {
        Log::Error("Could not load Event File");
        return {};
    }
}

// Two former names can become the same one in ValidateConditionName, hence the check for
// duplicates. Rules that have not fired, and names that come out empty, are left out.
std::vector<std::string> ConvertTriggeredNames() {
    std::vector<std::string> names;
    for (const auto& [rule, hasFired] : LoadConditions()) {
        const std::string name = CustomEventLib::ValidateConditionName(rule.name);
        if (hasFired && !name.empty() && !CollectionExtensions::Contains(names, name)) {
            names.push_back(name);
        }
    }
    return names;
}

// A stored number that matches no row of Triggers, such as 9, is dropped without an error.
CustomEventsLib::Counters ConvertCounters() {
    CustomEventsLib::Counters counters;
    for (const auto& [stored, count] : LoadCounters()) {
        for (const auto& [former, present] : Triggers) {
            if (former == stored) {
                counters[present] = count;
            }
        }
    }
    return counters;
}

// A missing preference gives the present time. One that is there but does not parse throws, which
// makes ConvertFromObsoletDataToLatest give up the whole record. The stored times are local, hence
// the change to UTC.
DateTime ConvertDate(QVCustomPrefsPaths preference) {
    const std::string key = EnumName(preference);
    if (!Preferences::HasKey(key)) {
        return DateTime::UtcNow();
    }
    const std::optional<DateTime> date = DateTime::Parse(Preferences::GetString(key));
    if (!date) {
        throw std::runtime_error(fmt::format("The preference {} is not a date.", key));
    }
    return date->ToUniversalTime();
}

// The cast keeps the number, so it relies on Metric and QVMetric numbering their metrics alike.
Rule ConvertRule(const QVRule& rule) {
    return {.Metric = static_cast<Metric>(rule.metric), .MinValue = rule.minValue, .MaxValue = rule.maxValue};
}

ListOfRule ConvertListOfRule(const ListOfQVRule& list) {
    // transform overwrites elements and adds none, so the list needs its full size beforehand.
    ListOfRule rules(list.values.size());
    std::ranges::transform(list.values, rules.begin(), ConvertRule);
    return rules;
}

// The name goes through the same function as in ConvertTriggeredNames, so that a converted rule
// can be matched with its entry among the triggered names.
ComposedRule ConverComposedRule(const QVComposedRule& rule) {
    ComposedRule converted{.Name = CustomEventLib::ValidateConditionName(rule.name),
                           .Limit = ConvertRule(rule.limit)};
    for (const ListOfQVRule& list : rule.conditions) {
        converted.Conditions.emplace_back(ConvertListOfRule(list));
    }
    return converted;
}

}  // namespace

std::filesystem::path PathSerializationConditions() {
    return Application::Info().DataFolder / "conditions.et";
}

std::filesystem::path PathSerializationEvents() {
    return Application::Info().DataFolder / "events.et";
}

bool HasObsoleteData() {
    return Preferences::HasKey(EnumName(QVCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents));
}

// A version stored by the present library wins over former preferences that are still there. Only
// without one does the former installation date stand for version 0.
std::optional<int> GetVersion() {
    const std::optional<int> stored = CustomEventLib::GetStoredVersion();
    return !stored && HasObsoleteData() ? ObsoletFormatVersion : stored;
}

bool HasToBeConverted() {
    const std::optional<int> version = GetVersion();
    return version && *version <= ObsoletFormatVersion;
}

// An empty version compares unequal to 0, so a new installation gives nothing here as well.
std::optional<CustomEventsLib::Data> ConvertToTheLatestVersion() {
    return GetVersion() == ObsoletFormatVersion ? ConvertFromObsoletDataToLatest() : std::nullopt;
}

std::optional<CustomEventsLib::Data> ConvertFromObsoletDataToLatest() {
    try {
        CustomEventsLib::Data data;
        data.TriggeredConditions = ConvertTriggeredNames();
        data.Events = ConvertCounters();
        data.InstalationDate = ConvertDate(QVCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents);
        data.DailySessionTimeStamp = ConvertDate(QVCustomPrefsPaths::PrefsDailySessionTimeStamp);
        return data;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return std::nullopt;
    }
}

// Equality is judged after conversion, so rules whose names differed only before validation can
// merge. The merged rule has fired if either had: false and true give true.
std::vector<std::pair<ComposedRule, bool>> ConvertConditions() {
    using Entry = std::pair<ComposedRule, bool>;
    DictionaryOfQVComposedRulesBoolean conditions;
    try {
        conditions = LoadConditions();
    } catch (const std::exception&) {
        // Unlike a record, which would let every rule fire again, a list of rules can do without them.
    }
    std::vector<Entry> rules;
    for (const auto& [former, hasFired] : conditions) {
        ComposedRule rule = ConverComposedRule(former);
        if (const auto equal = std::ranges::find(rules, rule, &Entry::first); equal != rules.end()) {
            equal->second = equal->second || hasFired;
        } else {
            rules.emplace_back(std::move(rule), hasFired);
        }
    }
    return rules;
}

// Removing a file that does not exist is no error, but other failures throw. The preferences go
// last, so after such a throw HasObsoleteData still recognises the former data.
void ClearObsoletData() {
    std::filesystem::remove(PathSerializationConditions());
    std::filesystem::remove(PathSerializationEvents());
    for (const QVCustomPrefsPaths preference : EnumValues<QVCustomPrefsPaths>()) {
        Preferences::DeleteKey(EnumName(preference));
    }
}

}  // namespace zezavedi::analytics::Converter
