// Sends packages, and decides from each outcome whether the package goes back to the head of the queue.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/vantor/client/QueuedEvent.h"
#include "analytics/vantor/contents/ServerContent.h"
#include "engine/async/Task.h"

namespace zezavedi {
struct HttpResponse;
}

namespace zezavedi::analytics::corvanta {

/// The user id that says that the real one is not known yet.
inline constexpr std::string_view PendingUserIdTag = "PendingVantorUserId";

enum class TransmitResponseError {
    None,
    FailedToParseResponseFromServer,
    FailedToTransmit,
    InvalidRequest,
    FailedToTransmitPendingUserId,
    FailedToCreateEventBeforeTransmitting,
};

struct TransmitResponse {
    TransmitResponseError Error = TransmitResponseError::None;
    /// Only without an error.
    std::optional<ServerResponse> Response;
};

using TransmitResponseCallback = std::function<void(const TransmitResponse& response)>;

/// Any number of packages may be on their way at once. Outcomes are handled on the main thread.
class Transmitter : public Owner {
public:
    explicit Transmitter(EventQueue& queue) : _queue(queue) {}

    /// The package is not empty. If it was made while the user id was pending, it is sent as the current
    /// user's.
    void Transmit(Package package, const std::string& url, const std::string& currentUserId,
                  TransmitResponseCallback callback = {});

    /// Gives up on every package that has no answer yet, which puts it back.
    void EndTransfers();

private:
    struct Transfer;

    Task<> ConcludeWhenDone(std::shared_ptr<Transfer> transfer);
    void Conclude(std::shared_ptr<Transfer> transfer);
    TransmitResponse OnResponse(Transfer& transfer, const HttpResponse& response);
    void Requeue(Transfer& transfer);

    EventQueue& _queue;
    /// Oldest first.
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

/// Counts an event that lacks something it should have.
void CountMissingKey(std::string key);

}  // namespace zezavedi::analytics::corvanta
