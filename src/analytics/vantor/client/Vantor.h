// The client of the publisher's analytics service. It stamps events, queues them, and sends one package every
// few seconds. An event arrives at least once. Main thread only: it is the network's thread that waits.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/vantor/client/QueueFile.h"
#include "analytics/vantor/client/Transmitter.h"
#include "engine/base/Random.h"

namespace zezavedi::analytics::corvanta {

class ServerContentPersistence;

class Vantor {
public:
    static Vantor& Instance();
    Vantor();
    ~Vantor();

    /// A later call only replaces the keys.
    void Setup(EnvironmentProperties environment);

    /// Takes the queue back from its file, and starts sending.
    void Start();
    /// Moves the queue to its file. Events that come later wait in memory for the next start.
    void Stop();
    /// At exit, after the last `Stop`: ends the transfers, and stores whatever is not in the file yet.
    void Close();

    std::string UserId() const { return _globalParameters.UserId.value_or(""); }
    /// Nothing is sent before the first call, or while the id is `PendingUserIdTag`.
    void SetUserId(std::string userId);
    void SetSessionId(std::string sessionId) { _globalParameters.SessionId = std::move(sessionId); }

    /// False when no event could be made of it. Those that open a session are sent at once.
    bool Queue(const std::string& type, const std::string& json);
    /// Sends one event now, or queues it while the user id is pending. The callback may be empty.
    void TransmitWithResponse(const std::string& type, const std::string& json,
                              const TransmitResponseCallback& callback);
    /// True that many times in a hundred.
    bool ShouldQueue(unsigned percentage);

private:
    std::optional<QueuedEvent> CreateEvent(const std::string& type, const std::string& json) const;
    void Transmit(Package package, TransmitResponseCallback callback = {});
    void ControlTimer();
    void TimerExpired();

    const bool _firstRunOnCurrentDevice;
    EnvironmentProperties _environmentProperties;
    GlobalParameters _globalParameters;
    bool _isSetup = false;
    bool _isPendingUserId = true;
    bool _started = false;
    bool _closed = false;

    EventQueue _events;
    QueueFile _file;
    Transmitter _transmitter{_events};
    Owner _timer;
    Random _randomGenerator{Random::Shared().NextBits()};
    std::unique_ptr<ServerContentPersistence> _serverContentPersistence;
};

}  // namespace zezavedi::analytics::corvanta
