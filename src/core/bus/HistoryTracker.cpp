/*
 * Stores messages in one list per type and stamps each with the time of recording. The time-based
 * variant first records through the base class and then prunes the list it has just extended, so
 * age is only ever checked when a message of that type arrives.
 */
#include "core/bus/HistoryTracker.h"

#include <algorithm>

#include "core/util/time/DateTime.h"
#include "engine/base/Log.h"

namespace zezavedi {
namespace {

/// Stamps have no date: one that is later in the day than `now` is from before midnight.
int AgeInSeconds(TimeOnly stamp, TimeOnly now) {
    // From 23:59:30 to 00:00:10 the bare difference is -86360 seconds; the added day makes it 40.
    return (now - stamp + TimeOnly::SecondsPerDay).TotalSeconds();
}

}  // namespace

std::span<const HistoryEntry> HistoryTracker::EntriesOf(const MessageType& type) const {
    if (!type.IsHistoryTracked) {
        Log::Warning("Type {} does not implement IHistoryTracked", type.Description().FullName);
    }
    const auto found = std::ranges::find(_history, &type, &MessageHistory::Type);
    return found == _history.end() ? std::span<const HistoryEntry>() : found->Entries;
}

const HistoryEntry* HistoryTracker::FirstEntryOf(const MessageType& type) const {
    const std::span<const HistoryEntry> entries = EntriesOf(type);
    return entries.empty() ? nullptr : &entries.front();
}

void HistoryTracker::Record(const MessageType& type, std::shared_ptr<const void> message) {
    ListOf(type).push_back({std::move(message), TimeOnly::FromDateTime(DateTime::UtcNow())});
}

std::vector<HistoryEntry>& HistoryTracker::ListOf(const MessageType& type) {
    const auto found = std::ranges::find(_history, &type, &MessageHistory::Type);
    // A new type may move the outer vector, so the returned reference holds only until another
    // type is added.
    return found == _history.end() ? _history.emplace_back(MessageHistory{&type}).Entries : found->Entries;
}

const HistoryEntry* TimeBasedCleanupTracker::FirstEntryOf(const MessageType& type) const {
    return _hasHistoryBeenErased ? nullptr : HistoryTracker::FirstEntryOf(type);
}

void TimeBasedCleanupTracker::Record(const MessageType& type, std::shared_ptr<const void> message) {
    HistoryTracker::Record(type, std::move(message));
    std::vector<HistoryEntry>& entries = ListOf(type);
    // The newest stamp serves as the present. With an interval of 120, an entry aged 120 seconds
    // stays and one aged 121 goes.
    const auto isOld = [this, now = entries.back().Time](const HistoryEntry& entry) {
        return AgeInSeconds(entry.Time, now) > _cleanupIntervalInSeconds;
    };
    if (std::erase_if(entries, isOld) > 0) {
        // One flag serves all types, so `FirstEntryOf` then returns null even for a type that lost
        // nothing.
        _hasHistoryBeenErased = true;
    }
}

}  // namespace zezavedi
