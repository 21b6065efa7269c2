/*
 * Starts a share of some text from the host activity, through static methods of one Java class
 * that is kept for the launch; no outcome is reported to the caller.
 */
#include "native/plugins/ShareDialog.h"

#include "engine/base/PerLaunch.h"
#include "native/device/NativeAndroid.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::ShareDialog {
namespace {

constexpr std::string_view NativeShareClassName = "com.tarvex.android.nativeplugins.NativeShare";

// The order of the members matters: the instance is built from the class, which therefore has to
// be initialised first.
struct SharePlugin {
    sdk::JavaClass Class{NativeShareClassName};
    sdk::JavaObject Instance = Class.New();
};

}  // namespace

void ShareApp(std::string_view prependedMessage) {
    PerLaunch<SharePlugin>().Class.CallStatic("startPlayStoreIntent", NativeAndroid::HostActivity(),
                                              prependedMessage);
}

void ShareMessage(std::string_view message) {
    PerLaunch<SharePlugin>().Class.CallStatic("startCustomIntent", NativeAndroid::HostActivity(), message);
}

}  // namespace zezavedi::ShareDialog
