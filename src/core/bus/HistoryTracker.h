// The store of the bus's history, and the variant of it that forgets old messages.
#pragma once

#include "core/bus/IHistoryTracker.h"

namespace zezavedi {

class HistoryTracker : public IHistoryTracker {
public:
    std::span<const MessageHistory> GetCompleteHistory() const override { return _history; }
    void ClearData() override { _history.clear(); }
    std::optional<int> CleanupIntervalInSeconds() const override { return std::nullopt; }

    std::span<const HistoryEntry> EntriesOf(const MessageType& type) const override;
    const HistoryEntry* FirstEntryOf(const MessageType& type) const override;
    void Record(const MessageType& type, std::shared_ptr<const void> message) override;

protected:
    /// Starts the list if the type has none.
    std::vector<HistoryEntry>& ListOf(const MessageType& type);

private:
    std::vector<MessageHistory> _history;
};

/// Recording a message drops the old entries of its own type only, so the latest of each type always stays.
class TimeBasedCleanupTracker : public HistoryTracker {
public:
    explicit TimeBasedCleanupTracker(int cleanupIntervalInSeconds)
        : _cleanupIntervalInSeconds(cleanupIntervalInSeconds) {}

    std::optional<int> CleanupIntervalInSeconds() const override { return _cleanupIntervalInSeconds; }
    const HistoryEntry* FirstEntryOf(const MessageType& type) const override;
    void Record(const MessageType& type, std::shared_ptr<const void> message) override;

private:
    bool _hasHistoryBeenErased = false;
    int _cleanupIntervalInSeconds;
};

}  // namespace zezavedi
