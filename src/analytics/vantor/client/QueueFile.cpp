/*
 * Keeps unsent events on disk as a JSON array and reads them back. WriteEvents leaves the keys
 * out, so ReadEvents gives each record the caller's keys unless it brings a usable pair of its
 * own, and it drops records that would spoil a request. LoadInto writes the events it has read
 * once more and compares the texts, which tells the caller whether the file needs replacing. Save
 * replaces the file as a whole.
 */
#include "analytics/vantor/client/QueueFile.h"

#include <cmath>
#include <system_error>

#include <nlohmann/json.hpp>

#include "analytics/vantor/support/VantorJson.h"
#include "analytics/vantor/support/VantorLogger.h"
#include "core/util/Guid.h"
#include "core/util/text/Numbers.h"
#include "core/util/time/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::analytics::corvanta {
namespace {

using VantorJson::FindText;

constexpr const char* ApiKeyMember = "apiKey";
constexpr const char* HmacKeyMember = "hmacKey";
/// The queue has no limit of its own. At a few hundred bytes an event, this holds some hundred thousand: more
/// than years offline gather.
constexpr std::size_t LargestFileBytes = 128 << 20;

// Accepts the ticks as text, as an integer or as a floating-point number, and gives nothing for a
// missing, unreadable or out-of-range value.
std::optional<std::int64_t> TicksOf(const Json& record) {
    const auto value = record.find("timeCreated");
    if (value == record.end()) {
        return std::nullopt;
    }
    const std::int64_t latest = DateTime::MaxValue().Ticks();
    std::optional<std::int64_t> ticks;
    if (value->is_string()) {
        ticks = ParseLong(value->get_ref<const std::string&>());
    } else if (value->is_number_integer()) {
        ticks = value->get<std::int64_t>();
    } else if (value->is_number() && std::abs(value->get<double>()) <= static_cast<double>(latest)) {
        // The bound is checked first because llrint has no defined result for a value that does
        // not fit. NaN fails that comparison too.
        ticks = std::llrint(value->get<double>());
    }
    // An empty optional compares as less than 0, so text that could not be parsed is refused here
    // as well.
    return ticks >= 0 && ticks <= latest ? ticks : std::nullopt;
}

// These texts go into a request as they are, where a bad one would have the whole package rejected.
bool HasObject(const std::string* text) {
    const std::size_t brace = text ? text->find('{') : std::string::npos;
    // The check starts at the first brace because BuildBody copies from there: x{"a":1} passes.
    // The parser takes a NUL for the end of its input and would overlook whatever follows it, so a
    // NUL is refused separately.
    return brace != std::string::npos && text->find('\0') == std::string::npos &&
           Json::accept(std::string_view(*text).substr(brace));
}

bool IsPlainName(const std::string* text) {
    // BuildBody puts the type between quotes without escaping it. A name passes if writing it as
    // JSON changes nothing: level_up does, while a"b comes out as "a\"b" and fails.
    return text && VantorJson::Write(*text) == '"' + *text + '"';
}

EnvironmentProperties KeysOf(const Json& record, const EnvironmentProperties& fallback) {
    const std::string* apiKey = FindText(record, ApiKeyMember);
    const std::string* hmacKey = FindText(record, HmacKeyMember);
    // The API key becomes a header.
    if (apiKey && hmacKey && Guid::Parse(*apiKey)) {
        // The record's keys are taken as a pair or not at all, so that an API key is not joined to
        // another environment's signing key.
        return {Secret(*apiKey), Secret(*hmacKey)};
    }
    return fallback;
}

std::optional<QueuedEvent> ToEvent(const Json& record, const EnvironmentProperties& keys) {
    const std::string* globals = FindText(record, "globalParametersJson");
    const std::string* type = FindText(record, "type");
    const std::string* json = FindText(record, "json");
    const std::optional<std::int64_t> ticks = TicksOf(record);
    // The global parameters must also begin with their brace, because the transmitter parses that
    // text from its start. HasObject has ruled out null by the time starts_with is called.
    if (!HasObject(globals) || !globals->starts_with('{') || !IsPlainName(type) || !HasObject(json) ||
        !ticks) {
        return std::nullopt;
    }
    return QueuedEvent{*globals, *type, *json, KeysOf(record, keys), *ticks};
}

std::string WithoutKeys(Json record) {
    // The record is a copy, so the caller's stays whole. Only an object can have members erased by
    // name; anything else is written as it is.
    if (record.is_object()) {
        record.erase(ApiKeyMember);
        record.erase(HmacKeyMember);
    }
    return VantorJson::Write(record);
}

}  // namespace

std::string WriteEvents(const EventQueue& events) {
    std::string text = "[";
    for (const QueuedEvent& event : events) {
        // The text ends in an opening bracket only before the first record, since each record ends
        // in a brace. An empty queue gives [].
        text += text.ends_with('[') ? "" : ",";
        text += R"({"globalParametersJson":)";
        VantorJson::AppendString(text, event.GlobalParametersJson);
        text += R"(,"type":)";
        VantorJson::AppendString(text, event.Type);
        text += R"(,"json":)";
        VantorJson::AppendString(text, event.Json);
        text += R"(,"timeCreated":)" + std::to_string(event.TimeCreated) + '}';
    }
    return text + ']';
}

EventQueue ReadEvents(std::string_view text, const EnvironmentProperties& keys) {
    const Json records = VantorJson::Read(text);
    if (!records.is_array()) {
        VantorLogger::Error("Error deserializing events: The file does not hold a JSON array.");
        return {};
    }
    EventQueue events;
    for (const Json& record : records) {
        // One bad record costs only itself: the others are kept, in the file's order.
        if (std::optional<QueuedEvent> event = ToEvent(record, keys)) {
            events.push_back(std::move(*event));
        } else {
            VantorLogger::Error("Failed to parse event, event dictionary may be corrupted: {}",
                                WithoutKeys(record));
        }
    }
    return events;
}

QueueFile::QueueFile(const std::filesystem::path& folder) : _path(folder / FileName) {}

bool QueueFile::LoadInto(EventQueue& queue, const EnvironmentProperties& keys, bool isExpectedToExist) {
    // Set before the attempt, so a file that fails to load is not tried again in this launch.
    _isLoaded = true;
    bool isInStep = true;
    VantorLogger::Info("Deserializing events from {}", _path.string());
    if (const std::optional<std::string> text = Files::Read(_path, LargestFileBytes)) {
        EventQueue events = ReadEvents(*text, keys);
        // A skipped record, a key in the file or other spacing makes the texts differ. This has to
        // precede the move below, which empties the events.
        isInStep = WriteEvents(events) == *text;
        std::ranges::move(events, std::back_inserter(queue));
    } else if (std::error_code ignored; exists(_path, ignored)) {
        VantorLogger::Error("Error deserializing events: The file cannot be read.");
        // The caller then treats the file as outdated and may replace it. A file that does not
        // exist counts as in step, so no file is created for its sake.
        isInStep = false;
    } else if (isExpectedToExist) {
        VantorLogger::Warning("Failed to deserialize: File not found at {}", _path.string());
    }
    VantorLogger::Info("{} events deserialized", queue.size());
    return isInStep;
}

bool QueueFile::Save(const EventQueue& unsent) {
    // The account has been deleted, and nothing may bring the player's data back.
    if (Preferences::IsSealed()) {
        // Reported as success, so that the caller does not consider the file outdated and try
        // again.
        return true;
    }
    VantorLogger::Info("Serializing events to {}", _path.string());
    try {
        Files::WriteDurably(_path, WriteEvents(unsent));
    } catch (const std::system_error& error) {
        VantorLogger::Error("Wasn't able to serialize the events: {}", error.what());
        return false;
    }
    VantorLogger::Info("{} events serialized", unsent.size());
    return true;
}

}  // namespace zezavedi::analytics::corvanta
