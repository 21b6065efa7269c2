/*
 * Stands in for the phone's notifications: it keeps channels and sent notifications across
 * launches, flashes a notice when one falls due, and tells the game which one opened it. The
 * constructor recalls the memory, may choose the opener and sets alarms for what is still to come.
 * Whether an entry is scheduled or displayed is stored nowhere; it follows from comparing its fire
 * time with the clock. Changes are gathered and written by Remember, shortly afterwards on the
 * phone's thread or at the latest in the destructor.
 */
#include "device/notifications/NotificationCenter.h"

#include <algorithm>
#include <utility>

#include "device/Phone.h"
#include "device/notifications/NotificationPermission.h"
#include "device/screen/Notice.h"
#include "engine/async/MainThread.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view Receiver = "NotificationCenter";
constexpr std::string_view MemoryName = "notifications";
constexpr double MillisecondsPerSecond = 1000;
/// No launch lasts longer, and a later alarm might not fit the clock.
constexpr double FarthestAlarmSeconds = 365 * 24 * 3600;
// In milliseconds. The bound keeps the cast to a 64-bit integer within range, and whole numbers of
// this size are still exact in a double.
constexpr double LatestFireTime = 1e15;

double SecondsUntil(const sdk::NotificationIntentData& entry) {
    // Fire times count milliseconds since the epoch, so one that lies 1500 ahead gives 1.5
    // seconds, and a past one a negative number.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Clock::Now().time_since_epoch());
    return static_cast<double>(entry.Notification.FireTime - now.count()) / MillisecondsPerSecond;
}

bool IsDue(const sdk::NotificationIntentData& entry) {
    // An entry whose time is exactly now counts as due.
    return SecondsUntil(entry) <= 0;
}

// ReadNotification looks for the same keys, so the two must change together.
sdk::JavaMap Describe(const sdk::SystemNotification& notification) {
    return {{"title", notification.Title},
            {"text", notification.Text},
            {"smallIcon", notification.SmallIcon},
            {"largeIcon", notification.LargeIcon},
            {"fireTime", notification.FireTime}};
}

sdk::SystemNotification ReadNotification(const Section& kept) {
    return {kept.Text("title"), kept.Text("text"), kept.Text("smallIcon"), kept.Text("largeIcon"),
            static_cast<std::int64_t>(std::clamp(kept.Number("fireTime"), 0.0, LatestFireTime))};
}

}  // namespace

NotificationCenter::NotificationCenter(Phone& phone) : _phone(phone) {
    const bool opensDue = phone.Profile().Child("notifications").Bool("openDue");
    // The helper's methods can be called and alarms can run before the constructor is done; at
    // this lock they wait until the entries are complete.
    const std::scoped_lock lock(_mutex);
    Recall();
    DefineHelper();
    if (opensDue && phone.Get<NotificationPermission>().AreNotificationsEnabled()) {
        OpenLatestDue();
    }
    for (const Entry& entry : _entries) {
        // What is already due gets no alarm, so a launch does not announce it a second time.
        if (!IsDue(entry)) {
            SetAlarm(entry);
        }
    }
}

NotificationCenter::~NotificationCenter() {
    Remember();
}

void NotificationCenter::RegisterNotificationChannel(const sdk::NotificationChannel& channel) {
    _phone.Receive(Receiver, "RegisterNotificationChannel",
                   {channel.Id, channel.Name, channel.Description, channel.Importance});
    const std::scoped_lock lock(_mutex);
    // Registering a known id again changes nothing and causes no write.
    if (_channels.insert(channel.Id).second) {
        RememberSoon();
    }
}

int NotificationCenter::SendNotification(const sdk::SystemNotification& notification,
                                         const std::string& channelId) {
    _phone.Receive(Receiver, "SendNotification", {Describe(notification), channelId});
    const std::scoped_lock lock(_mutex);
    const Entry entry{++_lastId, notification};
    // As on a real phone, what is sent on an unknown channel is never shown.
    if (_channels.contains(channelId)) {
        _entries.push_back(entry);
        SetAlarm(entry);
    }
    // An id is used up even when the channel is unknown, so the counter has to be saved, or the
    // next launch could give the same id again.
    RememberSoon();
    return entry.Id;
}

void NotificationCenter::CancelAllScheduledNotifications() {
    _phone.Receive(Receiver, "CancelAllScheduledNotifications");
    Cancel(false);
}

void NotificationCenter::CancelAllDisplayedNotifications() {
    _phone.Receive(Receiver, "CancelAllDisplayedNotifications");
    Cancel(true);
}

std::optional<sdk::NotificationIntentData> NotificationCenter::GetLastNotificationIntent() {
    _phone.Receive(Receiver, "GetLastNotificationIntent");
    // Chosen once, at the launch, and a copy, so cancelling the notification does not change the
    // answer.
    return _opener;
}

void NotificationCenter::Recall() {
    try {
        const Section memory = _phone.Recall(MemoryName);
        _lastId = memory.Int("lastId");
        std::ranges::move(memory.Texts("channels"), std::inserter(_channels, _channels.end()));
        for (const Section& kept : memory.Children("notifications")) {
            // Both readings are done before the entry is added. If one throws, no half-read entry
            // appears, and those before it stay.
            _entries.push_back({kept.Int("id"), ReadNotification(kept)});
        }
    } catch (const MalformedSection& error) {
        Log::Warning(error.what());
    }
}

void NotificationCenter::DefineHelper() {
    const auto& permission = _phone.Get<NotificationPermission>();
    const JavaClassDefinition& intentClass = _phone.DefineClass("zezavedi.notifications.SavedIntent");
    _phone.DefineClass("zezavedi.notifications.QvLocalNotificationsHelper")
        .Static("AreNotificationEnabled", [&permission] { return permission.AreNotificationsEnabled(); })
        .Static("ShouldShowRequestPermissionRationale", [&permission] { return permission.WasRefusedOnce(); })
        .Static("GetSavedNotificationIntents", [this, &intentClass] {
            // The list holds scheduled and displayed notifications alike; the lock keeps it from
            // changing during the walk.
            const std::scoped_lock lock(_mutex);
            std::vector<sdk::JavaObject> intents;
            for (const auto& [id, notification] : _entries) {
                intents.push_back(intentClass.NewInstance({{"FireTime", notification.FireTime},
                                                           {"Id", id},
                                                           {"Title", notification.Title},
                                                           {"Body", notification.Text}}));
            }
            return intents;
        });
}

void NotificationCenter::OpenLatestDue() {
    for (const Entry& entry : _entries) {
        // With equal fire times the later entry in the list wins, because the comparison lets it
        // replace the one before.
        if (IsDue(entry) && (!_opener || entry.Notification.FireTime >= _opener->Notification.FireTime)) {
            _opener = entry;
        }
    }
}

void NotificationCenter::Cancel(bool due) {
    const std::scoped_lock lock(_mutex);
    // False removes what is still to come, true what has already fallen due. Alarms are not
    // withdrawn: DropIn finds no entry for a removed id and does nothing.
    if (std::erase_if(_entries, [due](const Entry& entry) { return IsDue(entry) == due; }) > 0) {
        RememberSoon();
    }
}

void NotificationCenter::SetAlarm(const Entry& entry) {
    // A notification too far away stays in the list without an alarm; a later launch sets one when
    // the time is near enough.
    if (const double seconds = SecondsUntil(entry); seconds < FarthestAlarmSeconds) {
        // Only the id is captured, as the entry may have moved or gone by then. A time just passed
        // becomes a delay of zero.
        _phone.Thread().Post([this, id = entry.Id] { MainThread::Post(*this, [this, id] { DropIn(id); }); },
                             std::max(0.0, seconds));
    }
}

void NotificationCenter::DropIn(int id) {
    const std::scoped_lock lock(_mutex);
    const auto entry = std::ranges::find(_entries, id, &Entry::Id);
    // Permission is asked for at the moment of showing, so a change since the sending counts. The
    // entry stays in the list and is displayed from now on.
    if (entry != _entries.end() && _phone.Get<NotificationPermission>().AreNotificationsEnabled()) {
        FlashNotice("Notification", entry->Notification.Title, entry->Notification.Text);
    }
}

void NotificationCenter::RememberSoon() {
    constexpr double GatheringSeconds = 0.1;
    // The first change starts the timer, and those within the next 0.1 seconds join the same
    // write.
    if (!std::exchange(_hasChanged, true)) {
        _phone.Thread().Post([this] { Remember(); }, GatheringSeconds);
    }
}

void NotificationCenter::Remember() {
    std::unique_lock lock(_mutex);
    // The flag is cleared under the lock that also covers the copying, so a change made after it
    // sets the flag anew and gets a write of its own.
    if (!std::exchange(_hasChanged, false)) {
        return;
    }
    sdk::JavaArray notifications;
    for (const auto& [id, notification] : _entries) {
        sdk::JavaMap members = Describe(notification);
        members.emplace_back("id", id);
        notifications.emplace_back(std::move(members));
    }
    const sdk::JavaMap memory{{"lastId", _lastId},
                              {"channels", sdk::JavaArray(_channels.begin(), _channels.end())},
                              {"notifications", std::move(notifications)}};
    // Only the local map is needed from here on, so other calls need not wait for the writing.
    lock.unlock();
    _phone.Remember(MemoryName, memory);
}

}  // namespace zezavedi::device
