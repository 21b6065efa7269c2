// The client of the publisher's analytics service. It stamps events, queues them, and sends one package every
// few seconds. An event arrives at least once, and again only if the process ended while it awaited an
// answer; the process may end unannounced, and then loses at most the events of the last few seconds. Main
// thread only: it is the network's thread that waits.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/vantor/client/GlobalParameters.h"
#include "analytics/vantor/client/IVantor.h"
#include "analytics/vantor/client/QueueFile.h"
#include "analytics/vantor/client/Transmitter.h"
#include "analytics/vantor/support/VantorJson.h"
#include "engine/base/Random.h"

namespace zezavedi::analytics::corvanta {

class ServerContentPersistence;

class Vantor final : public Owner, public IVantor {
public:
    /// Publishing it queues an event. The argument is a JSON object with "event_name" and "payload".
    static constexpr std::string_view AnalyticsEventName = "analytics_event";

    static Vantor& Instance();
    Vantor();
    ~Vantor() override;

    VantorLogger& Logger() const override { return _logger; }

    std::string UserId() const override { return _globalParameters.UserId.value_or(""); }
    void SetUserId(std::string userId) override;
    void SetSessionId(std::string sessionId) override { _globalParameters.SessionId = std::move(sessionId); }
    bool ShouldPublishHttpRequestInfo() const override { return _shouldPublishHttpRequestInfo; }
    void SetShouldPublishHttpRequestInfo(bool publish) { _shouldPublishHttpRequestInfo = publish; }

    void Setup(EnvironmentProperties environment) override;
    void Start() override;
    void Stop() override;
    void Close() override;

    void TransmitWithResponse(const std::string& type, const std::string& json,
                              const TransmitResponseCallback& callback) override;
    bool Queue(const std::string& type, const std::string& json) override;
    bool ShouldQueue(unsigned percentage) override;

private:
    void OnAnalyticsEvent(const Json* description);
    std::optional<QueuedEvent> CreateEvent(const std::string& type, const std::string& json) const;
    void Transmit(Package package, TransmitResponseCallback callback = {});
    void ControlTimer();
    void TimerExpired();
    void TransmitNextPackage();
    void LoadFile();
    /// What is unsent has changed, so the file must follow.
    void FallBehind();
    void OnConcluded(bool isPutBack);
    void SaveFile();

    /// Taken first, so that it outlasts the thread that writes the server contents.
    VantorLogger& _logger;
    const bool _firstRunOnCurrentDevice;
    EnvironmentProperties _environmentProperties;
    GlobalParameters _globalParameters;
    bool _isSetup = false;
    bool _isPendingUserId = true;
    bool _started = false;
    bool _closed = false;
    bool _shouldPublishHttpRequestInfo = false;

    EventQueue _events;
    QueueFile _file;
    bool _isFileBehind = false;
    bool _isSaveDue = false;
    Transmitter _transmitter{*this, _events, [this](bool isPutBack) { OnConcluded(isPutBack); }};
    Owner _timer;
    Owner _saveTimer;
    Random _randomGenerator{Random::Shared().NextBits()};
    std::unique_ptr<ServerContentPersistence> _serverContentPersistence;
};

}  // namespace zezavedi::analytics::corvanta
