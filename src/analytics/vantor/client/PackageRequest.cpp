/*
 * Builds the HTTP request that carries one package. BuildBody joins ready-made JSON texts, with
 * the events grouped into one array per type, and BuildRequest signs exactly that text and sends
 * it as the body, so the body must not change once it has been signed. DescribeHeaders shows the
 * log what was added.
 */
#include "analytics/vantor/client/PackageRequest.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "analytics/vantor/support/Endpoints.h"
#include "analytics/vantor/support/VantorLogger.h"
#include "core/util/text/Base64.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/time/TimeSpan.h"

namespace zezavedi::analytics::corvanta {
namespace {

constexpr const char* ApiKeyHeader = "apikey";
constexpr const char* ContentTypeHeader = "Content-Type";

// Room for what the body adds to each text that it copies.
constexpr std::size_t FramingBytes = 128;

// The service counts from the year 1, not from 1970.
std::int64_t Milliseconds(std::int64_t ticks) {
    return ticks / TimeSpan::TicksPerMillisecond;
}

/// Ends an object that has members already with those of another.
void CloseWithMembersOf(std::string& body, std::string_view object) {
    // The body must end inside an open object that has a member, and the other text must hold a
    // brace. A body ending in {"timestamp":5 and the object {"a":1} become {"timestamp":5,"a":1}.
    // An empty object adds just its closing brace, since a comma before it would be invalid JSON.
    const std::string_view members = object.substr(object.find('{') + 1);
    if (Trim(members).starts_with('}')) {
        body += '}';
    } else {
        body += ',';
        body += members;
    }
}

std::vector<const QueuedEvent*> SortedByType(const Package& package) {
    std::vector<const QueuedEvent*> events;
    for (const QueuedEvent& event : package) {
        events.push_back(&event);
    }
    // Equal types must stand side by side, or BuildBody would write the same member name twice. A
    // stable sort keeps the queue's order within a type. The pointers lead into the package, which
    // must outlive them.
    std::ranges::stable_sort(events, {}, &QueuedEvent::Type);
    return events;
}

std::size_t EstimateSize(const Package& package, std::string_view globalParametersJson) {
    std::size_t size = globalParametersJson.size() + FramingBytes;
    for (const QueuedEvent& event : package) {
        size += event.Type.size() + event.Json.size() + FramingBytes;
    }
    return size;
}

}  // namespace

std::string BuildBody(const Package& package, std::string_view globalParametersJson, std::int64_t now) {
    if (package.empty()) {
        VantorLogger::Warning("Package was empty, empty body was returned.");
        return "{}";
    }
    std::string body;
    // Only an estimate: a longer body still fits, at the cost of another allocation.
    body.reserve(EstimateSize(package, globalParametersJson));
    const auto out = std::back_inserter(body);

    fmt::format_to(out, R"({{"global_parameters":{{"timestamp":{})", Milliseconds(now));
    CloseWithMembersOf(body, globalParametersJson);
    body += R"(,"events":{)";

    const QueuedEvent* previous = nullptr;
    for (const QueuedEvent* event : SortedByType(package)) {
        if (previous && previous->Type == event->Type) {
            body += ',';
        } else {
            // For the types a, a, b this runs twice: it writes "a":[ at the first event and
            // ],"b":[ at the third, which closes one array before the next opens.
            fmt::format_to(out, R"({}"{}":[)", previous ? "]," : "", event->Type);
        }
        fmt::format_to(out, R"({{"timestamp":{},"event_age":{})", Milliseconds(event->TimeCreated),
                       Milliseconds(now - event->TimeCreated));
        CloseWithMembersOf(body, event->Json);
        previous = event;
    }
    // The package is not empty, so one array is still open here. This closes it, then the events,
    // then the whole body.
    body += "]}}";
    return body;
}

std::string Checksum(std::string_view body, const Secret& hmacKey) {
    const std::string& key = hmacKey.Reveal();
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest.data(), nullptr);
    // The 20 raw bytes of the digest are encoded, not their hexadecimal text, which gives 28
    // characters.
    return Base64::Encode(std::string(digest.begin(), digest.end()));
}

HttpRequest BuildRequest(std::string url, std::string body, const EnvironmentProperties& keys) {
    // Must come before the body is moved into the request below.
    const std::string checksum = Checksum(body, keys.HmacKey);
    return {.Method = HttpMethod::Post,
            .Url = std::move(url),
            .Headers = {{"Accept", "application/json"},
                        {ApiKeyHeader, keys.ApiKey.Reveal()},
                        {"checksum", checksum},
                        {ContentTypeHeader, std::string(RequestContentType)}},
            .Body = std::move(body)};
}

std::string DescribeHeaders(const HttpRequest& request) {
    std::string text;
    for (const auto& [name, value] : request.Headers) {
        if (name != ApiKeyHeader && name != ContentTypeHeader) {
            text += " {" + name + ": " + value + " }";
        }
    }
    return text;
}

}  // namespace zezavedi::analytics::corvanta
