// Renders the history of the event bus as rich text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/bus/IHistoryTracker.h"

namespace zezavedi {

class IMediator;

class MediatorDataFormatter {
public:
    explicit MediatorDataFormatter(const IMediator& mediator, std::vector<std::string> nameFilters = {})
        : NameFilters(std::move(nameFilters)), _mediator(mediator) {}

    /// Words that are cut out of the names shown. The search still sees them.
    std::vector<std::string> NameFilters;
    /// What a name must contain, in any letter case; commas separate several parts.
    std::string SearchFilter;
    /// One block for each name, in place of one for each message in the order of time.
    bool ShouldGroupByType = false;
    bool ShouldLogEventData = false;
    /// Also lists the types that have listeners but no message on display.
    bool ShowAllExistingEvents = false;

    /// Replaces `text` with the rendering of the whole history.
    void AppendAllMediatorData(std::string& text) const;

    /// The same for the messages that are a `T`, or a line that says there are none.
    template <class T>
    void AppendData(std::string& text) const {
        AppendData(TypeOf<T>(), text);
    }
    void AppendData(const TypeInfo& family, std::string& text) const;

    struct RecordedEvent {
        const MessageType* Type = nullptr;
        HistoryEntry Entry;
    };

    /// The recorded messages that are a `T`, type by type.
    template <class T>
    std::vector<RecordedEvent> GetEventsOfType() const {
        return EventsOf(&TypeOf<T>());
    }

private:
    /// A null family stands for every type.
    std::vector<RecordedEvent> EventsOf(const TypeInfo* family) const;
    std::string Render(const TypeInfo* family) const;

    const IMediator& _mediator;
};

}  // namespace zezavedi
