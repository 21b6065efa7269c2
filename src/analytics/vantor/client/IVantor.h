// The client of the publisher's analytics service, as its events and its sessions use it. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/vantor/client/QueuedEvent.h"
#include "analytics/vantor/contents/ServerContent.h"

namespace zezavedi::analytics::corvanta {

class VantorLogger;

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

class IVantor {
public:
    virtual ~IVantor() = default;

    virtual VantorLogger& Logger() const = 0;

    virtual std::string UserId() const = 0;
    /// Nothing is sent before the first call, or while the id is `PendingUserIdTag`.
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetSessionId(std::string sessionId) = 0;
    /// Whether each request is announced, as RequestNotifications.h describes.
    virtual bool ShouldPublishHttpRequestInfo() const = 0;

    /// A later call only replaces the keys.
    virtual void Setup(EnvironmentProperties environment) = 0;
    /// Takes the queue back from its file, and starts sending.
    virtual void Start() = 0;
    /// Moves the queue to its file. Events that come later wait in memory for the next start.
    virtual void Stop() = 0;
    /// At exit, after the last `Stop`: ends the transfers, and stores whatever is not in the file yet.
    virtual void Close() = 0;

    /// Sends one event now, or queues it while the user id is pending. The callback may be empty.
    virtual void TransmitWithResponse(const std::string& type, const std::string& json,
                                      const TransmitResponseCallback& callback) = 0;
    /// False when no event could be made of it. Those that open a session are sent at once.
    virtual bool Queue(const std::string& type, const std::string& json) = 0;
    /// True that many times in a hundred.
    virtual bool ShouldQueue(unsigned percentage) = 0;
};

/// The launch's one client, made on first use.
IVantor& Client();

}  // namespace zezavedi::analytics::corvanta
