/*
 * Adds the counters, dates and dispatched events of the native iOS edition to the data of the
 * custom events library. Migrate picks the keys that are present and sends them through the base
 * class, which calls back the OnMigrate hooks below; these change the library's data. The library
 * is saved once at the end, followed by the marker. Counters are added to what the library has,
 * whereas the dates replace it.
 */
#include "analytics/legacy/ios/CustomEventsIosMigrator.h"

#include <algorithm>
#include <cmath>

#include "analytics/customevents/CustomEventLib.h"
#include "analytics/legacy/ios/IosMigrationUtility.h"
#include "core/storage/DataCache.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::analytics {
namespace {

using namespace IosMigrationUtility;

// The library receives (value - Counted) * Factor, in the unit of Trigger.
struct NativeCounter {
    const char* Key;
    std::string_view Label;
    CustomEventTrigger Trigger;
    std::int64_t Factor = 1;
    /// What the library has counted of it already.
    std::int64_t Counted = 0;
};

// The library counts seconds, so 5 native minutes become 300. It has counted the present day
// itself, so 4 native days add only 3.
constexpr NativeCounter NativeCounters[] = {
    {NUM_OPENS_KEY, "StartSession", CustomEventTrigger::StartSession},
    {.Key = NUM_DAYS_PLAYED_KEY,
     .Label = "DailySession",
     .Trigger = CustomEventTrigger::DailySession,
     .Counted = 1},
    {.Key = MINUTES_PLAYED_KEY,
     .Label = "Minutes",
     .Trigger = CustomEventTrigger::SecondsPlayed,
     .Factor = 60},
    {NUM_GAMES_STARTED_KEY, "StartGame", CustomEventTrigger::StartGame},
    {NUM_GAMES_ENDED_KEY, "EndGame", CustomEventTrigger::EndGame},
};

// These are the keys whose presence counts as data and which the state text lists. A counter added
// above has to be named here too.
constexpr const char* NativeKeys[] = {NUM_OPENS_KEY,         NUM_DAYS_PLAYED_KEY,     MINUTES_PLAYED_KEY,
                                      NUM_GAMES_STARTED_KEY, NUM_GAMES_ENDED_KEY,     INSTALATION_DATE_KEY,
                                      LAST_DAY_OPENED_KEY,   DISPATCHED_CUSTOM_EVENTS};

struct TheMigrator {
    std::unique_ptr<CustomEventsIosMigrator> Instance;
};

// The getters are tried from the narrowest kind to the widest, and the first that gives a value
// decides the text.
std::string ValueText(const IiOSNativeSystemPreferences& store, const std::string& key) {
    if (const std::optional<int> count = store.GetPreferenceInt(key)) {
        return std::to_string(*count);
    }
    if (const std::optional<double> number = store.GetPreferenceDouble(key)) {
        return NumberText(*number);
    }
    return store.GetPreferenceString(key).value_or("");
}

}  // namespace

// Only the first call in a launch has an effect. The migrator keeps working on the library given
// then, and later arguments are ignored.
void CustomEventsIosMigrator::Initialize(CustomEventLib& customEvents) {
    if (Instance() == nullptr) {
        PerLaunch<TheMigrator>().Instance.reset(new CustomEventsIosMigrator(customEvents));
    }
}

// Null until Initialize has run in this launch.
CustomEventsIosMigrator* CustomEventsIosMigrator::Instance() {
    return PerLaunch<TheMigrator>().Instance.get();
}

bool CustomEventsIosMigrator::HasData() const {
    return std::ranges::any_of(NativeKeys, HasKey);
}

// With force the counters are added again if their keys are still there. The dispatched events are
// not erased even with deleteKey, so HasData can stay true afterwards, and it is HasMigrated that
// stops the next unforced run.
void CustomEventsIosMigrator::Migrate(bool deleteKey, bool force) {
    if (!force && (!HasData() || HasMigrated())) {
        return;
    }
    if (HasKey(DISPATCHED_CUSTOM_EVENTS)) {
        MigrateDispatchedEvents();
    }
    // Without the check for the key, an absent counter would still be logged as migrated.
    for (const NativeCounter& counter : NativeCounters) {
        if (HasKey(counter.Key)) {
            MigrateIntKey(counter.Key, deleteKey);
        }
    }
    if (HasKey(INSTALATION_DATE_KEY)) {
        MigrateDoubleKey(INSTALATION_DATE_KEY, deleteKey);
    }
    if (HasKey(LAST_DAY_OPENED_KEY)) {
        MigrateStringKey(LAST_DAY_OPENED_KEY, deleteKey);
    }
    // The marker comes after the save, so that a save that throws does not leave the migration
    // marked as done.
    _customEvents.Save();
    DataCache::SaveInt(PrefsKey, 1);
}

std::string CustomEventsIosMigrator::GetStateString() const {
    std::string text =
        fmt::format("Has Data: {}\nHas Migrated: {}\n", BoolText(HasData()), BoolText(HasMigrated()));
    for (const char* key : NativeKeys) {
        // HasKey is true only where there is a store, which makes it right to dereference the
        // pointer here and below.
        text += HasKey(key) ? fmt::format("{}: True {}\n", key, ValueText(*PreferencesSystem(), key))
                            : fmt::format("{}: False\n", key);
    }
    std::vector<std::string> names;
    if (HasKey(DISPATCHED_CUSTOM_EVENTS)) {
        names = PreferencesSystem()->GetDispatchedCustomEvents();
    }
    return text + "Old System Triggered Events:\n" +
           (names.empty() ? "No events dispatched" : Join(names, "\n"));
}

// Events the library already holds as triggered are passed over, so running this again does not
// list them twice.
void CustomEventsIosMigrator::MigrateDispatchedEvents() {
    for (const std::string& name : PreferencesSystem()->GetDispatchedCustomEvents()) {
        if (!_customEvents.Data.IsTriggered(name)) {
            _customEvents.Data.TriggeredConditions.push_back(name);
            Log::Info(name);
        }
    }
    Log::Info("Custom Events has been migrated successfully");
}

void CustomEventsIosMigrator::OnMigrateIntKey(const std::string& key, std::optional<int> value) {
    for (const NativeCounter& counter : NativeCounters) {
        if (value && key == counter.Key) {
            // Counted is 64 bits wide, so the product is too: 40,000,000 minutes make
            // 2,400,000,000 seconds, more than a 32-bit int holds. The log shows the amount before
            // the factor.
            const std::int64_t amount = *value - counter.Counted;
            _customEvents.IncreaseEventInternal(counter.Trigger, amount * counter.Factor, false);
            Log::Info("{} Incremented with {}", counter.Label, amount);
        }
    }
}

// The fraction is cut off first, so 10.9 counts as 10 and the rounding after it has nothing left
// to round.
void CustomEventsIosMigrator::OnMigrateDoubleKey(const std::string& /*key*/, std::optional<double> value) {
    if (value) {
        _customEvents.Data.InstalationDate = ParseFrom1970(RoundHalfEven(std::trunc(*value)));
    }
}

// Text that is not a day leaves the library's own time stamp as it was.
void CustomEventsIosMigrator::OnMigrateStringKey(const std::string& /*key*/,
                                                 std::optional<std::string> value) {
    // Failing here would leave the counters added and no marker, to be added again by the next attempt.
    if (const std::optional<DateTime> day = ParseFromYyyyMmDd(value.value_or(""))) {
        _customEvents.Data.DailySessionTimeStamp = *day;
    }
}

}  // namespace zezavedi::analytics
