/*
 * Shows the plug-in's alert and input dialogs and brings their answers back to the main thread.
 * The Notify overloads and Question all end in ShowAlert, while Input has its own listener
 * interface and Java method. For each dialog a proxy is given its handlers first and is then
 * passed to Java with the activity and the texts. The Java class and its one instance are made at
 * the first dialog and kept for the launch.
 */
#include "native/dialogs/NativePopups.h"

#include "core/runtime/ThreadManager.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Application.h"
#include "localization/LocalizationController.h"
#include "native/device/NativeAndroid.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::NativePopups {
namespace {

constexpr std::string_view NativeAlertClassName = "com.tarvex.qvcore.nativepopups.NativeAlert";
constexpr std::string_view AlertResponseListenerInterfaceName =
    "com.tarvex.qvcore.nativepopups.IAlertResponseListener";
constexpr std::string_view InputAlertResponseListenerInterfaceName =
    "com.tarvex.qvcore.nativepopups.IInputAlertResponseListener";

/// The plug-in expects one instance of its class to be made before its static methods are called.
struct NativeAlert {
    sdk::JavaClass Class{NativeAlertClassName};
    // Members are initialized in the order they are declared, so Class has to stay above Instance,
    // which is made from it.
    sdk::JavaObject Instance = Class.New();
};

// Wraps a callback so that calling the wrapper, on whatever thread Java uses, just passes the
// callback on to the main thread. The wrapper owns the callback, which therefore outlives the
// function that showed the dialog.
Action OnMainThread(Action callback) {
    return [callback = std::move(callback)] { InvokeOnMainThread(callback); };
}

// Without a negativeText, as from Notify, Java receives an empty optional in that place. Question
// fills it.
void ShowAlert(std::string_view title, std::string_view message, std::string_view positiveText,
               Action onPositive, std::optional<std::string_view> negativeText, Action onNegative) {
    sdk::JavaProxy listener(AlertResponseListenerInterfaceName);
    listener.On("onPositiveResponse", OnMainThread(std::move(onPositive)))
        .On("onNegativeResponse", OnMainThread(std::move(onNegative)))
        .On("onNeutralResponse", [] {});
    // The arguments are matched to the Java method by position. The last one is null for every
    // alert, and the neutral response above has an empty handler.
    PerLaunch<NativeAlert>().Class.CallStatic("showAlert", NativeAndroid::HostActivity(), listener, title,
                                              message, positiveText, negativeText, nullptr);
}

}  // namespace

void Notify(std::string_view message) {
    // The title is empty, and "OK" is fixed text that does not go through the localization. The
    // overload below looks its button up by the key "ok".
    Notify("", message, "OK", nullptr);
}

void Notify(std::string_view message, Action onButtonClicked) {
    Notify(Application::Info().ProductName, message, LocalizationController::Get("ok"),
           std::move(onButtonClicked));
}

void Notify(std::string_view title, std::string_view message, std::string_view buttonText,
            Action onButtonClicked) {
    ShowAlert(title, message, buttonText, std::move(onButtonClicked), std::nullopt, nullptr);
}

void Question(std::string_view title, std::string_view message, std::string_view positiveButtonText,
              Action onPositiveButtonClicked, std::string_view negativeButtonText,
              Action onNegativeButtonClicked) {
    ShowAlert(title, message, positiveButtonText, std::move(onPositiveButtonClicked), negativeButtonText,
              std::move(onNegativeButtonClicked));
}

void Input(std::string_view title, std::string_view message, std::string_view hint,
           std::string_view positiveButtonText,
           std::function<void(const std::string& text)> onPositiveButtonClicked,
           std::string_view negativeButtonText, Action onNegativeButtonClicked) {
    sdk::JavaProxy listener(InputAlertResponseListenerInterfaceName);
    listener
        .On("onPositiveResponse", [accept = std::move(onPositiveButtonClicked)](
                                      const std::string& key) { InvokeOnMainThread(accept, key); })
        .On("onNegativeResponse", OnMainThread(std::move(onNegativeButtonClicked)));
    // The hint stands between the message and the button texts, and all of these are strings, so a
    // changed order would still compile.
    PerLaunch<NativeAlert>().Class.CallStatic("showInput", NativeAndroid::HostActivity(), listener, title,
                                              message, hint, positiveButtonText, negativeButtonText);
}

}  // namespace zezavedi::NativePopups
