/*
 * Turns the recorded messages into rich text. Each rendering collects the entries of the wanted
 * family anew, groups them by display name, drops the names that fail the search, and writes what
 * is left either name by name or in order of time. On request it then adds the listened-to types
 * that have no block. Grouping and searching use the full names; the name filters apply only as
 * text is written.
 */
#include "debug/history/MediatorDataFormatter.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/bus/IMediator.h"
#include "core/description/ValueView.h"
#include "core/util/text/StringExtensions.h"

namespace zezavedi {
namespace {

using RecordedEvent = MediatorDataFormatter::RecordedEvent;

/// The messages of one display name.
struct Block {
    std::string Name;
    std::vector<RecordedEvent> Events;
};

bool IsOf(const MessageType& type, const TypeInfo* family) {
    return !family || type.BelongsTo(*family);
}

// A custom name is computed from the message itself, so one type can spread over several blocks,
// and types that give the same name share one.
std::string DisplayName(const RecordedEvent& event) {
    const MessageType& type = *event.Type;
    return type.CustomName ? type.CustomName(event.Entry.Message.get())
                           : std::string(type.Description().Name);
}

bool ContainsFilter(std::string_view name, const std::string& search) {
    if (!Contains(search, ",")) {
        return ContainsIgnoreCase(name, search);
    }
    // Every part has to occur, in any order: "sent, user" finds "UserMessageSent", since the space
    // after the comma is trimmed.
    const std::vector<std::string> parts = Split(search, ",");
    return std::all_of(parts.begin(), parts.end(),
                       [name](const std::string& part) { return ContainsIgnoreCase(name, Trim(part)); });
}

std::string FilterEventName(std::string name, const std::vector<std::string>& filters) {
    // The filters run one after another, each on what the last one left: with "Event" and then
    // "Sent", "MessageSentEvent" becomes "MessageSent" and then "Message".
    for (const std::string& filter : filters) {
        name = ReplaceAll(name, filter, "");
    }
    return name;
}

/// In the order in which each name first occurs.
std::vector<Block> GroupByType(const std::vector<RecordedEvent>& events, const std::string& search) {
    std::vector<Block> blocks;
    std::map<std::string, std::size_t> places;
    for (const RecordedEvent& event : events) {
        // The size before the push is the index the new block will get. For the names A, B, A the
        // first two get 0 and 1, and the third finds 0 again, because try_emplace leaves an
        // existing entry alone.
        const auto [place, isNew] = places.try_emplace(DisplayName(event), blocks.size());
        if (isNew) {
            blocks.push_back({place->first, {}});
        }
        blocks[place->second].Events.push_back(event);
    }
    // This has to wait until all events are placed, since erasing blocks shifts the indices kept
    // in places.
    std::erase_if(blocks, [&search](const Block& block) { return !ContainsFilter(block.Name, search); });
    return blocks;
}

void AppendDataLines(std::string& text, const RecordedEvent& event) {
    const void* message = event.Entry.Message.get();
    // A type's own data text takes the place of the list of its fields.
    if (event.Type->Data) {
        text += fmt::format("--<i>{}</i>\n", event.Type->Data(message));
        return;
    }
    for (const auto& [name, value] : ValueView(event.Type->Description(), message).Fields()) {
        text += fmt::format("--{}: {}\n", name, value.ToString());
    }
}

std::string HeaderOf(const Block& block, const MediatorDataFormatter& settings) {
    const std::string name = FilterEventName(block.Name, settings.NameFilters);
    // Green sets the names with messages apart from the red lines that Render adds in this mode.
    return settings.ShowAllExistingEvents ? "<b><color=green>" + name + "</color></b>\n"
                                          : "<b>" + name + "</b>\n";
}

void AppendEvent(std::string& text, const RecordedEvent& event, const MediatorDataFormatter& settings) {
    text.append("-").append(event.Entry.Time.ToString()).push_back('\n');
    if (settings.ShouldLogEventData) {
        AppendDataLines(text, event);
    }
}

std::string RenderByType(const std::vector<Block>& blocks, const MediatorDataFormatter& settings) {
    std::string text;
    for (const Block& block : blocks) {
        text += HeaderOf(block, settings);
        for (const RecordedEvent& event : block.Events) {
            AppendEvent(text, event, settings);
        }
        text += '\n';
    }
    return text;
}

/// Messages of the same second stay in the order of their blocks.
std::string RenderByTime(const std::vector<Block>& blocks, const MediatorDataFormatter& settings) {
    // The map sorts by time, which puts the events in order although they arrive block by block.
    std::map<TimeOnly, std::string> seconds;
    for (const Block& block : blocks) {
        const std::string header = HeaderOf(block, settings);
        for (const RecordedEvent& event : block.Events) {
            std::string& lines = seconds[event.Entry.Time];
            // Neighbouring messages may come from different blocks, so each one repeats its
            // header.
            lines += header;
            AppendEvent(lines, event, settings);
            lines += '\n';
        }
    }
    std::string text;
    for (const auto& [time, lines] : seconds) {
        text += lines;
    }
    return text;
}

}  // namespace

void MediatorDataFormatter::AppendAllMediatorData(std::string& text) const {
    text = Render(nullptr);
}

void MediatorDataFormatter::AppendData(const TypeInfo& family, std::string& text) const {
    text = Render(&family);
    // The text is also empty when the search has dropped every name, so the line appears then too.
    // With all existing events shown, an empty text stays empty.
    if (text.empty() && !ShowAllExistingEvents) {
        text = fmt::format("No events of type {} found.\n", family.Name);
    }
}

std::vector<RecordedEvent> MediatorDataFormatter::EventsOf(const TypeInfo* family) const {
    std::vector<RecordedEvent> events;
    for (const MessageHistory& history : _mediator.GetCompleteHistory()) {
        if (IsOf(*history.Type, family)) {
            for (const HistoryEntry& entry : history.Entries) {
                // The entry is copied, but the type is only pointed to and has to outlive the
                // result.
                events.push_back({history.Type, entry});
            }
        }
    }
    return events;
}

std::string MediatorDataFormatter::Render(const TypeInfo* family) const {
    const std::vector<Block> named = GroupByType(EventsOf(family), SearchFilter);
    std::string text = ShouldGroupByType ? RenderByType(named, *this) : RenderByTime(named, *this);
    if (!ShowAllExistingEvents) {
        return text;
    }
    for (const MessageType* type : _mediator.Listeners()) {
        const std::string name(type->Description().Name);
        const auto hasName = [&name](const Block& block) { return block.Name == name; };
        // The blocks have been through the search already, so a type whose messages it hid is
        // listed here as well.
        if (IsOf(*type, family) && std::none_of(named.begin(), named.end(), hasName)) {
            // A plus marks a type whose history is tracked, a minus one whose history is not.
            text += fmt::format("<color=red>[{}]{}</color>\n", type->IsHistoryTracked ? '+' : '-',
                                FilterEventName(name, NameFilters));
        }
    }
    return text;
}

}  // namespace zezavedi
