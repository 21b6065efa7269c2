/*
 * Counts ends of rounds and, once enough have passed, opens the game's own rating view or, on iOS
 * after an earlier rating, the system's prompt. A call comes from the distraction queue or from
 * TriggerEvent, as configured, and goes from TryShowAppRatingPopup through IsDue to
 * TryShowFakeAppRating. Answers come back through Recording, which changes the stored data on the
 * main thread and saves it, so that the next call sees them.
 */
#include "engagement/rating/AppRatingModule.h"

#include "contracts/Services.h"
#include "contracts/engagement/AppRatingConfiguration.h"
#include "contracts/engagement/IUserDistractions.h"
#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/runtime/ThreadManager.h"
#include "core/startup/Module.h"
#include "core/storage/DataCache.h"
#include "core/util/time/DateTime.h"
#include "engagement/Modules.h"
#include "engagement/rating/AppRatingView.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {
namespace {

using StoredData = IAppRating::StoredData;

// Each must be exceeded.
constexpr int MinEvents = 10;
// At zero, some time must still have passed: the event that sets the first date measures exactly 0
// days and is not due.
constexpr double MinDays = 0;
constexpr double CooldownDays = 1;

// The eleventh event is the first that can be due, as 10 does not exceed the minimum. A reminder
// date of 0 means that no reminder was asked for, and the cooldown is skipped.
bool IsDue(const StoredData& data, DateTime now) {
    const auto daysSince = [now](std::int64_t binary) {
        return (now - DateTime::FromBinary(binary)).TotalDays();
    };
    return data.EventCount > MinEvents && daysSince(data.DateFirstLaunched) > MinDays &&
           (data.DateReminderPressed == 0 || daysSince(data.DateReminderPressed) > CooldownDays);
}

StoredData LoadStoredData() {
    StoredData data = DataCache::LoadData<StoredData>(AppRatingModule::DataPrefsKey).value_or(StoredData());
    // A number that is no date must fail here, and not in the middle of a round's end.
    DateTime::FromBinary(data.DateFirstLaunched);
    DateTime::FromBinary(data.DateReminderPressed);
    return data;
}

// A missing template and one without the view component end in the same exception, so the
// controller never gets a null view.
AppRatingView& CreateView(const std::string& templatePath) {
    const Template source = Templates::Find(templatePath);
    auto* view = source ? Instantiate(source).Get<AppRatingView>() : nullptr;
    if (view == nullptr) {
        throw std::runtime_error(fmt::format("\"{}\" is not the template of a rating view.", templatePath));
    }
    view->Object().KeepAcrossScenes();
    return *view;
}

void SetRated(StoredData& data) {
    data.RateClicked = true;
}

}  // namespace

// The order of the members matters: `_config` must be bound before CreateView reads the template
// path from it. Recording merely captures `this`, so it may be called before the controller it
// will later save through exists.
AppRatingModule::AppRatingModule(IConfigurationManager& configurations, IRemoteConfig& remoteConfig,
                                 IMediator& mediator)
    : _config(configurations.Get<AppRatingConfiguration>()),
      _data(LoadStoredData()),
      _appRatingController(CreateView(_config.AppRatingTemplate), Recording(SetRated),
                           configurations.Get<CoreConfiguration>(), mediator),
      _popup(AppRatingPopupFactory::CreateImplementation(configurations.Get<CoreConfiguration>())) {
    const auto apply = [this](const AppRatingConfigData& configData) {
        // If the remote entry was not found, the controller keeps its default interval of 7 days.
        if (configData.WasFound) {
            _appRatingController.SetConfigData(configData);
        }
    };
    RemoteConfigExtensions::ExecuteAndHook<AppRatingConfigData>(
        remoteConfig, *this, AppRatingConfigData::RemoteConfigKey, apply, "AppRating");

    // The editor's pop-up and the dummy have no answers to listen to, and the cast gives null for
    // them.
    if (auto* answering = dynamic_cast<IAppRatingCustomPopup*>(_popup.get())) {
        ListenToAnswers(*answering);
    }
    if (!_config.IsHandledManually) {
        Services::UserDistractions()->EnqueueDistraction(
            {*this, "TryShowAppRatingPopup", [this] { return TryShowAppRatingPopup(); }}, 0);
    }
}

void AppRatingModule::TriggerEvent() {
    if (_config.IsHandledManually) {
        TryShowAppRatingPopup();
    } else {
        Log::Error("AppRating popup set to be handled automatically, but event triggered manually.");
    }
}

void AppRatingModule::PassGamePromotionPopup(Action callback) {
    _appRatingController.PassGamePromotionPopup(std::move(callback));
}

bool AppRatingModule::TryShowAppRatingPopup() {
    if (_data.DontShow) {
        return false;
    }
    const DateTime now = DateTime::Now();
    ++_data.EventCount;
    if (_data.DateFirstLaunched == 0) {
        _data.DateFirstLaunched = now.ToBinary();
    }
    // Without a network the event is still counted and saved, so the view can come up at a later
    // event with a connection.
    if (Application::Reachability() != NetworkReachability::NotReachable && IsDue(_data, now)) {
        return TryShowFakeAppRating();
    }
    SaveData();
    return false;
}

// Returns true just when the game's own view was opened. A player who has rated gets the system's
// prompt on iOS and nothing elsewhere, and the result is false in both cases. For the others, the
// controller's interval in days applies on top of the one-day cooldown in IsDue.
bool AppRatingModule::TryShowFakeAppRating() {
    if (_data.RateClicked) {
        if (Native::IsIos()) {
            ShowNativeRatingPopup();
        }
        return false;
    }
    if (!_appRatingController.IsAllowedToReshowAppRating()) {
        return false;
    }
    ShowFakeAppRating();
    return true;
}

void AppRatingModule::ShowFakeAppRating() {
    _appRatingController.ShowAppRating();
}

// The module's data goes into the cache first, because the controller's save also has the
// preferences written and so covers both records.
void AppRatingModule::SaveData() {
    DataCache::SaveData(DataPrefsKey, _data);
    _appRatingController.SaveData();
}

void AppRatingModule::ShowNativeRatingPopup() {
    _popup->ShowRatingPopup();
}

// `change` is a plain function pointer, so a lambda passed here cannot capture anything. The
// change and its save run in one posted step, tied to the life of this module.
Action AppRatingModule::Recording(void (*change)(StoredData& data)) {
    return [this, change] {
        ThreadManager::Instance().RunOnMainThread(*this, [this, change] {
            change(_data);
            SaveData();
        });
    };
}

// A rating closes the way to the game's own view, "never" stops the counting altogether, and
// "later" starts the cooldown.
void AppRatingModule::ListenToAnswers(IAppRatingCustomPopup& popup) {
    popup.OnRated.Add(*this, Recording(SetRated));
    popup.OnNeverRemind.Add(*this, Recording([](StoredData& data) { data.DontShow = true; }));
    popup.OnRemindMeLater.Add(
        *this, Recording([](StoredData& data) { data.DateReminderPressed = DateTime::Now().ToBinary(); }));
}

ModuleDeclaration DeclareAppRatingModule() {
    return Module<AppRatingModule, IConfigurationManager, IRemoteConfig, IMediator>(
               {.ConfigurationType = &TypeOf<AppRatingConfiguration>()})
        .Provides<IAppRating>();
}

}  // namespace zezavedi::engagement
