/*
 * Sends a package as one request and settles what becomes of its events. Transmit records a
 * transfer and starts the exchange; ConcludeWhenDone waits for it and hands over to Conclude,
 * which EndTransfers also calls for requests it gives up. Conclude removes the transfer from the
 * list, puts the events back into the shared queue or drops them, and only then tells the owner,
 * the callback and the subscribers. Until then Unsent still counts the events.
 */
#include "analytics/vantor/client/Transmitter.h"

#include <nlohmann/json.hpp>

#include "analytics/vantor/client/PackageRequest.h"
#include "analytics/vantor/metrics/VantorDatadogReporter.h"
#include "analytics/vantor/support/Endpoints.h"
#include "analytics/vantor/support/EventDispatcher.h"
#include "analytics/vantor/support/RequestNotifications.h"
#include "analytics/vantor/support/VantorLogger.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/time/DateTime.h"

namespace zezavedi::analytics::corvanta {
namespace {

// The hundreds digit of an HTTP status: 503 / 100 is 5, a server error.
enum StatusClass { Success = 2, ClientError = 4, ServerError = 5 };

constexpr std::string_view Unreachable =
    "Unable to reach Vantor server, going to requeue events from request body: ";

struct Sender {
    std::string UserId;
    std::string GlobalParametersJson;
};

// Decides whose events these are, and which global parameters go into the body.
Sender SenderOf(const QueuedEvent& event, const std::string& currentUserId) {
    Json globals = VantorJson::Read(event.GlobalParametersJson);
    const std::string* stated = VantorJson::FindText(globals, "user_id");
    if (stated && *stated == PendingUserIdTag) {
        // Only the placeholder id is replaced; the other members keep the values they had when the
        // event was made. If the current id is itself still the placeholder, Transmit sees that in
        // the result and puts the package back.
        globals["user_id"] = currentUserId;
        return {currentUserId, VantorJson::Write(globals)};
    }
    // A missing or empty id is replaced only for handling the answer. The text that is sent stays
    // as it was.
    return {stated && !stated->empty() ? *stated : currentUserId, event.GlobalParametersJson};
}

// An exception_ptr does not reveal its type, so the fault is thrown again to be sorted by the
// handlers. The result affects just the log: Conclude puts the package back either way. A
// cancelled request counts as offline, so ending transfers logs no error.
bool MeansOffline(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const NetworkError& error) {
        return error.Fault() == NetworkFault::NameResolution || error.Fault() == NetworkFault::Connection;
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void LogFault(const std::exception_ptr& fault, const std::string& body) {
    if (MeansOffline(fault)) {
        VantorLogger::Info("{}{}", Unreachable, body);
    } else {
        VantorLogger::Error(
            "Exception caught during event transmission, going to requeue events from request body: {}. "
            "For more information check exception: {}",
            body, MessageOf(fault));
    }
}

// An answer may quote the request's host or headers.
std::string ForLog(const HttpResponse& response, const Package& package) {
    // Needs the events still in place, so it must run before Requeue moves them away.
    const Secret& key = package.front().Keys.ApiKey;
    return ReplaceIgnoreCase(response.Body, key.Reveal(), key.ToString());
}

void LogRejection(int status, const std::string& answer, const std::string& body) {
    VantorLogger::Error(
        "Http request was rejected by the server, resulting in the error status code:{}, going to skip "
        "response processing, and discard the events. Request body: with body {}",
        status, body);
    if (!answer.empty()) {
        VantorLogger::Error("Request rejection response from server: {}.", answer);
    }
}

TransmitResponse ProcessServerResponse(const HttpResponse& answer, const Package& package,
                                       std::string userId) {
    try {
        ServerResponse response{.UserId = std::move(userId), .Contents = ReadServerContents(answer.Body)};
        for (const QueuedEvent& event : package) {
            response.OriginClientEvents.insert(event.Type);
        }
        return {.Response = std::move(response)};
    } catch (const std::exception& fault) {
        // The server has the events, so this is no reason to send them again.
        VantorLogger::Error("Caught the following exception during ProcessServerResponse: {}", fault.what());
        return {TransmitResponseError::FailedToParseResponseFromServer};
    }
}

void Publish(const ServerResponse& response) {
    EventDispatcher::GlobalInstance().Publish(ServerResponse::EventDispatcherEventName, {response});
    VantorLogger::Info("Dispatched vantor response for {} client events with {} server contents",
                       response.OriginClientEvents.size(), response.Contents.size());
}

}  // namespace

// What must last from the start of a request to its conclusion. The body is kept for the log
// messages, the events in case they have to go back.
struct Transmitter::Transfer {
    Package Events;
    std::string UserId;
    std::string Body;
    TransmitResponseCallback Callback;
    Task<HttpResponse> Exchange;
};

void Transmitter::Transmit(Package package, const std::string& url, TransmitResponseCallback callback) {
    VantorLogger::Verbose("Transmitting events");
    if (package.empty()) {
        VantorLogger::Error("Failed to transmit events, event package is empty.");
        return;
    }
    // The first event can speak for all, because the events of a package share their global
    // parameters.
    const Sender sender = SenderOf(package.front(), _client.UserId());
    if (sender.UserId == PendingUserIdTag) {
        VantorLogger::Info("Requeueing events instead of transmitting, because userId is pending: {}",
                           package.size());
        // Back to the head, where the events stood before. No transfer was made, so neither the
        // callback nor the owner is told.
        Requeue(package);
        return;
    }
    // A missing id is counted, but the package is sent all the same.
    if (sender.UserId.empty()) {
        CountMissingKey("user_id");
    }
    // The body is built anew at each attempt, so a package that was put back gets a fresh
    // timestamp, event ages and checksum when it is sent again.
    const HttpRequest request =
        BuildRequest(url, BuildBody(package, sender.GlobalParametersJson, DateTime::UtcNow().Ticks()),
                     package.front().Keys);
    VantorLogger::Info("Event package is {}", request.Body);
    VantorLogger::Info("Added headers to the request:{}", DescribeHeaders(request));
    VantorLogger::Info("Making HTTP request");

    const Task<HttpResponse> exchange =
        SendRequest(request, Endpoints::Current().Network, _client.ShouldPublishHttpRequestInfo());
    // Must be listed before its conclusion can run, because Conclude ignores a transfer that is
    // not in the list.
    _transfers.push_back(std::make_shared<Transfer>(
        Transfer{std::move(package), sender.UserId, request.Body, std::move(callback), exchange}));
    ConcludeWhenDone(_transfers.back());
}

void Transmitter::EndTransfers() {
    // Each goes back to the head of the queue, so the latest must go first.
    while (!_transfers.empty()) {
        // With packages 1 2 and 3 4 under way and 5 in the queue, the first round gives 3 4 5 and
        // the second 1 2 3 4 5.
        const std::shared_ptr<Transfer> transfer = _transfers.back();
        transfer->Exchange.Cancel();
        Conclude(transfer);
    }
}

// Holds its own share of the transfer, which keeps it alive after it has left the list.
Task<> Transmitter::ConcludeWhenDone(std::shared_ptr<Transfer> transfer) {
    try {
        co_await transfer->Exchange;
    } catch (const std::exception&) {
        // The conclusion reads the fault from the task.
    }
    Conclude(transfer);
}

void Transmitter::Conclude(std::shared_ptr<Transfer> transfer) {
    // A transfer can arrive here twice, from EndTransfers and from its own coroutine. The first
    // call removes it and does the work; the second finds nothing and returns, so events are not
    // put back twice.
    if (std::erase(_transfers, transfer) == 0) {
        return;
    }
    // These values stand if there is no answer: Result throws, and the package goes back.
    TransmitResponse outcome{TransmitResponseError::FailedToTransmit};
    bool isPutBack = true;
    try {
        const HttpResponse& response = transfer->Exchange.Result();
        outcome = OnResponse(*transfer, response);
        // Among the answers, only a server error puts the package back: 503 does, 200 and 404 do
        // not.
        isPutBack = response.Status / 100 == ServerError;
    } catch (const std::exception&) {
        LogFault(std::current_exception(), transfer->Body);
    }
    if (isPutBack) {
        // Moves the events out, so it has to follow OnResponse, which reads their types and key.
        Requeue(transfer->Events);
    }
    // Comes after the requeue because the owner saves what Unsent returns, and by now the events
    // are no longer in a transfer. The callback and the subscribers come last, when list and queue
    // are settled.
    _onConcluded(isPutBack);
    if (transfer->Callback) {
        Guarded([&] { transfer->Callback(outcome); });
    }
    // Set only if the server accepted the package and its contents could be read.
    if (outcome.Response) {
        Guarded([&] { Publish(*outcome.Response); });
    }
}

// Turns an answer into the caller's outcome and counts its status, whatever it is. It leaves the
// events in place; Conclude decides about them from the same status.
TransmitResponse Transmitter::OnResponse(Transfer& transfer, const HttpResponse& response) {
    VantorDatadogReporter::Instance().SendCounterMetric("evt_http_req_status", SampleRate::OnePercent,
                                                        {{"status_code", std::to_string(response.Status)}});
    switch (response.Status / 100) {
        case Success:
            VantorLogger::Info("Server response received with success: {}",
                               ForLog(response, transfer.Events));
            return ProcessServerResponse(response, transfer.Events, transfer.UserId);
        case ClientError:
            LogRejection(response.Status, ForLog(response, transfer.Events), transfer.Body);
            return {TransmitResponseError::InvalidRequest};
        case ServerError:
            VantorLogger::Warning("{}{}", Unreachable, transfer.Body);
            return {TransmitResponseError::FailedToTransmit};
        default:
            VantorLogger::Error(
                "Http request response with unexpected status code:{}, going to skip response processing for "
                "server contents.",
                response.Status);
            return {TransmitResponseError::FailedToTransmit};
    }
}

// Makes copies, so the transfers and the queue keep their events and this can be called at any
// time for a save.
EventQueue Transmitter::Unsent() const {
    EventQueue unsent;
    for (const std::shared_ptr<Transfer>& transfer : _transfers) {
        unsent.insert(unsent.end(), transfer->Events.begin(), transfer->Events.end());
    }
    unsent.insert(unsent.end(), _queue.begin(), _queue.end());
    return unsent;
}

void Transmitter::Requeue(Package& package) {
    // Inserted as one block, which keeps the order: 1 2 put before 3 gives 1 2 3. The package is
    // left with moved-from events that must not be read again.
    _queue.insert(_queue.begin(), std::make_move_iterator(package.begin()),
                  std::make_move_iterator(package.end()));
}

void CountMissingKey(std::string key) {
    VantorDatadogReporter::Instance().SendCounterMetric("invalid_event_key", SampleRate::OnePercent,
                                                        {{"missing_key", std::move(key)}});
}

}  // namespace zezavedi::analytics::corvanta
