/*
 * Drives the star dialog and the store's review flow through static methods of one Java class.
 * Each show call passes the host activity and a proxy that maps the Java interface's method names
 * to the listener's callbacks. The functions themselves return nothing, so answers reach the
 * caller only through those callbacks.
 */
#include "native/plugins/AndroidAppRating.h"

#include "engine/base/PerLaunch.h"
#include "native/device/NativeAndroid.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::AndroidAppRating {
namespace {

constexpr std::string_view NativeRatingClassName = "com.tarvex.android.nativeplugins.NativeRating";
constexpr std::string_view RatingDialogListenerInterfaceName =
    "com.tarvex.android.nativeplugins.IRatingDialogListener";
constexpr std::string_view ReviewFlowListenerInterfaceName =
    "com.tarvex.android.nativeplugins.IReviewFlowListener";

// The class must stay declared before the instance: members are initialised in order of
// declaration, and the instance is made from the class.
struct RatingPlugin {
    sdk::JavaClass Class{NativeRatingClassName};
    sdk::JavaObject Instance = Class.New();
};

// Guards an optional callback, since calling an empty std::function throws std::bad_function_call.
// The lambda holds its own copy, so the caller's listener struct need not outlive the call that
// shows the dialog.
template <class... Parameters>
auto IfSet(const std::function<void(Parameters...)>& callback) {
    return [callback](Parameters... arguments) {
        if (callback) {
            callback(arguments...);
        }
    };
}

}  // namespace

void ShowRatingDialog(std::string_view title, std::string_view message, std::string_view positiveButtonText,
                      std::string_view negativeButtonText, std::string_view neutralButtonText,
                      const RatingDialogListener& ratingDialogListener) {
    sdk::JavaProxy proxy(RatingDialogListenerInterfaceName);
    // These strings have to match the methods of the Java interface; the C++ compiler cannot
    // notice a misspelt or renamed one.
    proxy.On("onRatingChanged", IfSet(ratingDialogListener.OnRatingChanged))
        .On("onNegativeClicked", IfSet(ratingDialogListener.OnNegativeClicked))
        .On("onNeutralClicked", IfSet(ratingDialogListener.OnNeutralClicked))
        .On("onPositiveClicked", IfSet(ratingDialogListener.OnPositiveClicked))
        .On("onCancelClicked", IfSet(ratingDialogListener.OnCancelClicked));
    // The order is title, message, positive, negative, neutral. All five are plain text, so
    // swapped arguments would still compile and only show up as wrong labels.
    PerLaunch<RatingPlugin>().Class.CallStatic("showRatingDialog", NativeAndroid::HostActivity(), title,
                                               message, positiveButtonText, negativeButtonText,
                                               neutralButtonText, proxy);
}

void CloseRatingDialog() {
    PerLaunch<RatingPlugin>().Class.CallStatic("closeRatingDialog");
}

void ShowReviewFlow(const ReviewFlowListener& reviewFlowListener) {
    sdk::JavaProxy proxy(ReviewFlowListenerInterfaceName);
    proxy.On("onRatingFinished", IfSet(reviewFlowListener.OnRatingFinished))
        .On("onRatingError", IfSet(reviewFlowListener.OnRatingError))
        .On("onNoAppStoreInstalled", IfSet(reviewFlowListener.OnNoAppStoreInstalled));
    PerLaunch<RatingPlugin>().Class.CallStatic("launchReviewFlow", NativeAndroid::HostActivity(), proxy);
}

}  // namespace zezavedi::AndroidAppRating
