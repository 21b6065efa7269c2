#include "core/bus/IMediator.h"

#include "core/bus/Messages.h"

namespace zezavedi {

void IMediator::LogCrashlytics(std::string message) {
    Send(zezavedi::LogCrashlytics{.Message = std::move(message)});
}

void IMediator::LogException(std::exception_ptr exception) {
    Send(zezavedi::LogException{.Exception = std::move(exception)});
}

// Both work on copies of the entries, since the listener may send a message of the same type.

bool IMediator::InvokeWithLast(const MessageType& type, const Listener& listener) const {
    const std::span<const HistoryEntry> entries = EntriesOf(type);
    if (entries.empty()) {
        return false;
    }
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the listener may change the history.
    const HistoryEntry last = entries.back();
    listener(last.Message.get());
    return true;
}

void IMediator::InvokeWithAll(const MessageType& type, const Listener& listener) const {
    const std::span<const HistoryEntry> entries = EntriesOf(type);
    for (const HistoryEntry& entry : std::vector(entries.begin(), entries.end())) {
        listener(entry.Message.get());
    }
}

}  // namespace zezavedi
