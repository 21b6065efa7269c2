// The recent messages of every type that is `IHistoryTracked`. Reading any other type logs a warning and
// finds nothing. Main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/bus/MessageType.h"
#include "core/util/time/TimeOnly.h"

namespace zezavedi {

/// By age: descending is the order of recording.
enum class CallOrder { Ascending, Descending };

struct HistoryEntry {
    std::shared_ptr<const void> Message;
    /// The UTC time of day at which it was recorded.
    TimeOnly Time;
};

struct MessageHistory {
    const MessageType* Type = nullptr;
    /// Oldest first, and never empty.
    std::vector<HistoryEntry> Entries;
};

class IHistoryTracker {
public:
    virtual ~IHistoryTracker() = default;

    template <class T>
    std::vector<T> TryGetHistoryOf(CallOrder order = CallOrder::Descending) const {
        std::vector<T> messages;
        for (const HistoryEntry& entry : EntriesOf(MessageTypeOf<T>)) {
            messages.push_back(*CopyOf<T>(&entry));
        }
        if (order == CallOrder::Ascending) {
            std::reverse(messages.begin(), messages.end());
        }
        return messages;
    }

    template <class T>
    std::optional<T> TryGetLastMessage() const {
        const std::span<const HistoryEntry> entries = EntriesOf(MessageTypeOf<T>);
        return CopyOf<T>(entries.empty() ? nullptr : &entries.back());
    }

    /// Nothing, once any message of any type has been dropped for its age.
    template <class T>
    std::optional<T> TryGetFirstMessage() const {
        return CopyOf<T>(FirstEntryOf(MessageTypeOf<T>));
    }

    template <class T>
    void RecordMessage([[maybe_unused]] T message) {
        if constexpr (MessageTypeOf<T>.IsHistoryTracked) {
            Record(MessageTypeOf<T>, std::make_shared<const T>(std::move(message)));
        }
    }

    /// The types in the order in which each was first recorded. Good until the next message is recorded.
    virtual std::span<const MessageHistory> GetCompleteHistory() const = 0;
    virtual void ClearData() = 0;
    /// The age at which messages are dropped, if there is one.
    virtual std::optional<int> CleanupIntervalInSeconds() const = 0;

    /// What the typed operations are made of.
    virtual std::span<const HistoryEntry> EntriesOf(const MessageType& type) const = 0;
    virtual const HistoryEntry* FirstEntryOf(const MessageType& type) const = 0;
    virtual void Record(const MessageType& type, std::shared_ptr<const void> message) = 0;

private:
    template <class T>
    static std::optional<T> CopyOf(const HistoryEntry* entry) {
        return entry ? std::optional<T>(*static_cast<const T*>(entry->Message.get())) : std::nullopt;
    }
};
ZZ_NAMED(IHistoryTracker);

}  // namespace zezavedi
