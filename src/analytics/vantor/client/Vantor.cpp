/*
 * Takes in events, sends them and keeps the file of unsent events up to date. Queue stamps each
 * event with the parameters and keys of the moment; most wait in the queue, from which a timer
 * sends one package per interval while the client is started and the user id is known. Setup must
 * precede Start, which loads the file. Changes to the unsent events mark the file as behind, and
 * SaveFile writes it only then, with the transmitter's open packages included.
 */
#include "analytics/vantor/client/Vantor.h"

#include <nlohmann/json.hpp>

#include "analytics/vantor/contents/ServerContentPersistence.h"
#include "analytics/vantor/metrics/VantorDatadogReporter.h"
#include "analytics/vantor/support/Endpoints.h"
#include "analytics/vantor/support/EventDispatcher.h"
#include "analytics/vantor/support/VantorLogger.h"
#include "core/util/time/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/tween/Tween.h"

namespace zezavedi::analytics::corvanta {
namespace {

// With one package per interval, the timer sends up to 20 events every 5 seconds, or about 240 a
// minute. A larger backlog drains at that pace.
constexpr std::size_t EventsPerPackage = 20;
constexpr float TransmissionIntervalSeconds = 5;
constexpr std::string_view HasRunKey = "KXVantorFR";

// These types do not wait for the timer: Queue sends them at once if it can.
bool IsVipEvent(std::string_view type) {
    return type == "init" || type == "client_init";
}

}  // namespace

IVantor& Client() {
    return Vantor::Instance();
}

Vantor& Vantor::Instance() {
    return PerLaunch<Vantor>();
}

Vantor::Vantor()
    : _logger(VantorLogger::Current()),
      _firstRunOnCurrentDevice(Preferences::GetInt(HasRunKey) == 0),
      _file(Application::Info().DataFolder) {
    // The flag was read before this write, so it stays true for the whole first launch. LoadFile
    // uses it to tell that a missing file is to be expected.
    if (_firstRunOnCurrentDevice) {
        Preferences::SetInt(HasRunKey, 1);
    }
}

Vantor::~Vantor() = default;

void Vantor::Setup(EnvironmentProperties environment) {
    _environmentProperties = std::move(environment);
    // A repeated call still replaces the keys above, but must not subscribe a second time, or each
    // analytics event would be queued twice.
    if (std::exchange(_isSetup, true)) {
        return;
    }
    VantorDatadogReporter::Instance().SendCounterMetric("tech_init", SampleRate::TenPercent);
    _serverContentPersistence =
        std::make_unique<ServerContentPersistence>(Application::Info().DataFolder, UserId());
    EventDispatcher::GlobalInstance().Subscribe(AnalyticsEventName, *this,
                                                [this](const EventDispatcher::Arguments& arguments) {
                                                    OnAnalyticsEvent(ArgumentAs<Json>(arguments));
                                                });
    VantorLogger::Info("Registered for Ad Analytics Events");
    VantorLogger::Info("Vantor setup performed");
}

void Vantor::Start() {
    if (!_isSetup) {
        VantorLogger::Error("Vantor not initialized, cannot start");
        return;
    }
    VantorLogger::Info("Vantor starting");
    if (std::exchange(_started, true)) {
        VantorLogger::Warning("Vantor was already started, exiting");
        return;
    }
    // Comes after Setup has supplied the keys, which the loaded events need because the file holds
    // none.
    LoadFile();
    if (_isFileBehind) {
        // The file may have read differently from how it would be written, or an earlier save may
        // have failed. As the client is now started, this normally plans a save instead of writing
        // at once.
        FallBehind();
    }
    ControlTimer();
    VantorLogger::Info("Vantor started");
}

void Vantor::Stop() {
    VantorLogger::Info("Vantor stopping");
    if (!std::exchange(_started, false)) {
        VantorLogger::Warning("Vantor was already stopped, exiting");
        return;
    }
    // With the started flag already cleared, this only ends the current wait and sets up no new
    // one.
    ControlTimer();
    SaveFile();
    VantorLogger::Info("Vantor stopped");
}

void Vantor::Close() {
    // Set first, because ending the transfers runs callbacks that may queue further events. From
    // here on Queue keeps even the urgent types, and FallBehind saves at once.
    _closed = true;
    _transmitter.EndTransfers();
    if (_started) {
        Stop();
    } else {
        SaveFile();
    }
}

void Vantor::SetUserId(std::string userId) {
    // Must be compared before the id is moved away in the next statement.
    _isPendingUserId = userId == PendingUserIdTag;
    _globalParameters.UserId = std::move(userId);
    // Starts the sending if the id is now known, and halts it if the id is the placeholder.
    ControlTimer();
    // Null until Setup, which passes the id of that moment itself, so the id may be set before or
    // after it.
    if (_serverContentPersistence) {
        _serverContentPersistence->OnUserIdChanged(UserId());
    }
}

bool Vantor::Queue(const std::string& type, const std::string& json) {
    VantorLogger::Info("Posting event {} {} to the queue", type, json);
    std::optional<QueuedEvent> event = CreateEvent(type, json);
    if (!event) {
        VantorLogger::Error("Failed to create event {} {}! Queue failed", type, json);
        return false;
    }
    if (IsVipEvent(type) && !_isPendingUserId && !_closed) {
        Transmit({std::move(*event)});
    } else {
        _events.push_back(std::move(*event));
        VantorLogger::Verbose("Event queued");
    }
    // Needed for an event sent directly as well: it counts as unsent until it is answered. It must
    // follow the lines above, since it may save at once and would otherwise miss the event.
    FallBehind();
    return true;
}

void Vantor::TransmitWithResponse(const std::string& type, const std::string& json,
                                  const TransmitResponseCallback& callback) {
    VantorLogger::Verbose("Preparing to transmit event {} {}", type, json);
    const auto fail = [&](TransmitResponseError error) {
        if (callback) {
            callback({error});
        }
    };
    std::optional<QueuedEvent> event = CreateEvent(type, json);
    if (!event) {
        VantorLogger::Error("Failed to create event {} {}! TransmitWithResponse failed", type, json);
        fail(TransmitResponseError::FailedToCreateEventBeforeTransmitting);
    } else if (_isPendingUserId) {
        VantorLogger::Info("User id is pending, going to queue instead of transmit {} {}.", type, json);
        _events.push_back(std::move(*event));
        FallBehind();
        // Reports a failure although the event is kept. It goes out later from the queue, without
        // this callback.
        fail(TransmitResponseError::FailedToTransmitPendingUserId);
    } else {
        Transmit({std::move(*event)}, callback);
        FallBehind();
    }
}

bool Vantor::ShouldQueue(unsigned percentage) {
    return IsInSample(_randomGenerator, percentage);
}

void Vantor::OnAnalyticsEvent(const Json* description) {
    if (!description || !description->is_object()) {
        VantorLogger::Error("The analytics payload is null!");
        return;
    }
    const std::string* name = VantorJson::FindText(*description, "event_name");
    const auto payload = description->find("payload");
    if (!name || name->empty()) {
        VantorLogger::Error("The event type is null or empty!");
    } else if (payload == description->end() || payload->is_null()) {
        VantorLogger::Error("The event contents are null or empty!");
    } else {
        // A payload such as 5 gets this far, but CreateEvent refuses it, because its text has no
        // brace.
        const std::string json = VantorJson::Write(*payload);
        VantorLogger::Info("Queuing event: {} of type {}", json, *name);
        Queue(*name, json);
    }
}

std::optional<QueuedEvent> Vantor::CreateEvent(const std::string& type, const std::string& json) const {
    // A missing session id or signing key is only counted. A missing API key, or a text without an
    // object, means that no event is made.
    if (!_globalParameters.SessionId || _globalParameters.SessionId->empty()) {
        CountMissingKey("session_id");
    }
    if (_environmentProperties.HmacKey.IsEmpty()) {
        CountMissingKey("hmac_key");
    }
    if (_environmentProperties.ApiKey.IsEmpty()) {
        CountMissingKey("api_key");
        VantorLogger::Error("Failed to create event {}. Api key was not set", type);
        return std::nullopt;
    }
    if (json.find('{') == std::string::npos) {
        VantorLogger::Error("Failed to create event {}. The event does not contain a JSON object", type);
        return std::nullopt;
    }
    // The global parameters are written out now, so a later change of user or session does not
    // alter events already made.
    return QueuedEvent{_globalParameters.Serialize(), type, json, _environmentProperties,
                       DateTime::UtcNow().Ticks()};
}

void Vantor::Transmit(Package package, TransmitResponseCallback callback) {
    // The API key begins the host name, so without one there would be no address to send to.
    const std::string url =
        "https://" + _environmentProperties.ApiKey.Reveal() + Endpoints::Current().DomainSuffix;
    _transmitter.Transmit(std::move(package), url, std::move(callback));
}

void Vantor::ControlTimer() {
    // Dropping the previous wait first keeps repeated calls from leaving two timers running. Each
    // call therefore also starts the interval afresh.
    _timer.Renew();
    if (_started && !_isPendingUserId) {
        Tweens::Shielded(
            Tweens::After(_timer, TransmissionIntervalSeconds, [this] { TimerExpired(); }).Unscaled());
    }
}

void Vantor::TimerExpired() {
    // The timer fires once, so it is set again before anything can fail. An exception while
    // sending then costs one round and not all later ones.
    ControlTimer();
    VantorLogger::Verbose("Timer expired, transmitting");
    try {
        TransmitNextPackage();
    } catch (const std::exception& fault) {
        VantorLogger::Error("Error transmitting: {}", fault.what());
    }
}

void Vantor::TransmitNextPackage() {
    if (_isPendingUserId) {
        VantorLogger::Info("Cannot transmit yet because final userId hasn't been set.");
    } else if (_events.empty()) {
        VantorLogger::Verbose("There are no events to transmit");
    } else {
        // With 45 events that share their parameters, three rounds send 20, 20 and 5. The file
        // needs no update here: the package leaves the queue but stays among the unsent events.
        Transmit(TakePackage(_events, EventsPerPackage));
    }
}

void Vantor::LoadFile() {
    // Does nothing after the first load of a launch. If the file was not in step, marking it as
    // behind gets it rewritten.
    if (!_file.IsLoaded() && !_file.LoadInto(_events, _environmentProperties, !_firstRunOnCurrentDevice)) {
        _isFileBehind = true;
    }
}

void Vantor::FallBehind() {
    _isFileBehind = true;
    // Stopped, the client may never run again: the application is in the background or closing, and may be
    // ended at any moment. Running, it writes at most once an interval, so that a kill loses at most the last
    // interval's events.
    if (!_started || _closed) {
        SaveFile();
    } else if (!std::exchange(_isSaveDue, true)) {
        // Later calls find the save already due and add no second one: events at 0 and 3 seconds
        // are both written by the save at 5.
        Tweens::Shielded(
            Tweens::After(_saveTimer, TransmissionIntervalSeconds, [this] { SaveFile(); }).Unscaled());
    }
}

// At each outcome, so that a kill sends again at most the packages that were awaiting their answers.
void Vantor::OnConcluded(bool isPutBack) {
    // A package that was put back is still unsent, so the file may stay as it is unless it was
    // already behind. A dropped one has to leave the file, or the next launch would send it again.
    _isFileBehind = _isFileBehind || !isPutBack;
    SaveFile();
}

void Vantor::SaveFile() {
    // This save covers one that was planned, so the planned one is called off and the next change
    // can plan anew.
    _saveTimer.Renew();
    _isSaveDue = false;
    if (!_isFileBehind) {
        return;
    }
    // The file's events are unsent too, until they have been read.
    LoadFile();
    // A failed save leaves the file marked as behind, so the next call tries again.
    _isFileBehind = !_file.Save(_transmitter.Unsent());
}

}  // namespace zezavedi::analytics::corvanta
