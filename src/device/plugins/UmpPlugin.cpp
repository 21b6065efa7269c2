/*
 * Answers the consent calls of a Java class from a small state that is kept between launches. An
 * info update decides whether consent is required, a form records the user's answer, and
 * canRequestAds judges by the result. The state is read through Current and altered through
 * Change, which share a mutex and also store it. Forms are drawn on the main thread, and their
 * callbacks are posted back to the phone's thread.
 */
#include "device/plugins/UmpPlugin.h"

#include "device/Phone.h"
#include "device/screen/Dialog.h"
#include "device/screen/SystemTexts.h"
#include "engine/async/MainThread.h"
#include "engine/base/Log.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view MemoryName = "ump";
// Searched as plain text, so the constructor first checks for two characters: an empty country
// would be found at position 0. The spaces keep two letters from matching across neighbouring
// codes.
constexpr std::string_view ConsentCountries =
    "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

// The method name is kept as a view, so callers must pass text that outlives the call, such as a
// literal.
Call::Failure Reporting(const sdk::JavaObject& callbacks, std::string_view method) {
    return [callbacks, method](const std::string& reason) { callbacks.Call(method, reason); };
}

}  // namespace

UmpPlugin::UmpPlugin(Phone& phone)
    : _phone(phone),
      _isConsentCountry(phone.Profile().Country.size() == 2 &&
                        ConsentCountries.find(phone.Profile().Country) != std::string_view::npos) {
    // Recalled before the methods are defined, so the first call already sees the kept state. With
    // nothing kept, the status is 0, Unknown; a member of the wrong kind throws before the
    // assignment and leaves the defaults.
    Guarded([this] {
        const Section kept = _phone.Recall(MemoryName);
        _state = {static_cast<Status>(kept.Int("status")), kept.Bool("consented"), kept.Bool("testDevice")};
    });

    using Callbacks = const sdk::JavaObject&;
    phone.DefineClass("com.tarvex.android.umpconsent.UmpConsent")
        .Method("requestConsentInfoUpdate", [this](const Call& call, Callbacks to) { UpdateInfo(call, to); })
        .Method("loadAndShowConsentFormIfRequired",
                [this](const Call& call, Callbacks to) { LoadAndShow(call, to); })
        .Method("showPrivacyOptionsForm",
                [this](const Call& call, Callbacks to) { ShowPrivacyOptions(call, to); })
        .Method("arePrivacyOptionsRequired",
                [this] { return _isConsentCountry && Current().Consent != Status::Unknown; })
        .Method("canRequestAds", [this](const Call& call) { return !call.Fails() && CanRequestAds(); })
        .Method("getConsentStatus", [this] { return static_cast<int>(Current().Consent); })
        .Method("reset",
                [this] { Change([](State& state) { state = {.IsTestDevice = state.IsTestDevice}; }); })
        .Method("isTestDeviceEnabled", [this] { return Current().IsTestDevice; })
        .Method("setTestDevice",
                [this](bool isTest) { Change([isTest](State& state) { state.IsTestDevice = isTest; }); });
}

void UmpPlugin::UpdateInfo(const Call& call, const sdk::JavaObject& callbacks) {
    const Call::Failure fail = Reporting(callbacks, "onInfoUpdateFailure");
    // The network is checked when the answer runs, not when the call arrives, and a failure leaves
    // the status as it was.
    const auto succeed = [this, callbacks, fail] {
        if (Application::Reachability() == NetworkReachability::NotReachable) {
            fail("No network connection");
            return;
        }
        // In a consent country an obtained answer stays, so the user is not asked again, and any
        // other status becomes Required. Elsewhere even Obtained (3) becomes NotRequired (1).
        Change([this](State& state) {
            if (!_isConsentCountry) {
                state.Consent = Status::NotRequired;
            } else if (state.Consent != Status::Obtained) {
                state.Consent = Status::Required;
            }
        });
        callbacks.Call("onInfoUpdateSuccess");
    };
    call.Answer(succeed, fail);
}

void UmpPlugin::LoadAndShow(const Call& call, const sdk::JavaObject& callbacks) {
    const Action done = [callbacks] { callbacks.Call("onLoadAndShowSuccess"); };
    // Only Required brings up the form; any other status, Unknown included, reports success at
    // once.
    const auto show = [this, done] {
        Current().Consent == Status::Required ? ShowForm(Form::Consent, done) : done();
    };
    call.Answer(show, Reporting(callbacks, "onLoadAndShowFailure"));
}

void UmpPlugin::ShowPrivacyOptions(const Call& call, const sdk::JavaObject& callbacks) {
    const Action done = [callbacks] { callbacks.Call("onShowFormSuccess"); };
    call.Answer([this, done] { ShowForm(Form::PrivacyOptions, done); },
                Reporting(callbacks, "onShowFormFailure"));
}

void UmpPlugin::ShowForm(Form form, Action onClosed) {
    if (!_isConsentCountry) {
        onClosed();
        return;
    }
    // The buttons run on the main thread, so this hands the callback over to the phone's thread.
    const Action close = [this, onClosed = std::move(onClosed)] { _phone.Thread().Post(onClosed); };
    // A refusal is an answer too: both buttons lead to Obtained, and only HasConsented differs.
    // The change comes before the close, so the callback already sees the new state.
    const auto answering = [this, close](bool consents) {
        return [this, close, consents] {
            Change([consents](State& state) { state = {Status::Obtained, consents, state.IsTestDevice}; });
            close();
        };
    };

    const bool hasConsented = Current().HasConsented;

    // The phone's texts are read on the main thread, where the form is drawn.
    MainThread::Post([form, close, answering, hasConsented] {
        Dialog dialog{.Name = "UmpConsentForm",
                      .Shape = DialogShape::Sheet,
                      .Title = SystemText("umpFormTitle"),
                      .Text = SystemText("umpFormText"),
                      .Buttons = {{SystemText("umpDoNotConsent"), answering(false)},
                                  {SystemText("umpConsent"), answering(true)}},
                      .SuggestsNone = true};
        // Only this form gets a back action, which keeps the former answer and still reports that
        // the form was closed.
        if (form == Form::PrivacyOptions) {
            dialog.Name = "UmpPrivacyOptionsForm";
            dialog.Title = SystemText("umpPrivacyTitle");
            dialog.Text += "\n\n" + SystemText(hasConsented ? "umpConsented" : "umpNotConsented");
            dialog.OnBack = close;
        }
        OpenDialog(dialog);
    });
}

bool UmpPlugin::CanRequestAds() const {
    // One copy serves both tests, so a change on another thread cannot fall between them.
    const State state = Current();
    return state.Consent == Status::NotRequired || (state.Consent == Status::Obtained && state.HasConsented);
}

UmpPlugin::State UmpPlugin::Current() const {
    const std::scoped_lock lock(_mutex);
    return _state;
}

// Storing happens under the lock, so the record follows the order of the changes. The mutex is not
// recursive: a change must not call Current or Change. The status is stored as its number, so
// renumbering Status would alter the meaning of kept records.
void UmpPlugin::Change(const std::function<void(State&)>& change) {
    const std::scoped_lock lock(_mutex);
    change(_state);
    _phone.Remember(MemoryName, {{"status", static_cast<int>(_state.Consent)},
                                 {"consented", _state.HasConsented},
                                 {"testDevice", _state.IsTestDevice}});
}

}  // namespace zezavedi::device
