/*
 * Sends messages to Android's log through a Java object, to the engine's log, or nowhere,
 * depending on the implementation behind INativeLogger. The Android logger has no state of its
 * own: its instances share one Java object per launch.
 */
#include "native/plugins/NativeLogger.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "native/device/Native.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi {
namespace {

struct LoggerPlugin {
    sdk::JavaObject Instance = sdk::JavaClass("com.tarvex.android.nativeplugins.NativeLogger").New();
};

std::string_view MethodFor(NativeLogLevel level) {
    // Indexed by the enum's value, so the order must match NativeLogLevel: Warning is 3 and gives
    // "w". A level past the sixth without an entry here would make at() throw std::out_of_range.
    constexpr std::array<std::string_view, 6> Methods = {"v", "d", "i", "w", "e", "wtf"};
    return Methods.at(static_cast<std::size_t>(level));
}

}  // namespace

void NativeLoggerAndroid::Write(NativeLogLevel level, std::string_view message) {
    PerLaunch<LoggerPlugin>().Instance.Call(MethodFor(level), message);
}

void NativeLoggerAndroid::Write(NativeLogLevel level, std::string_view tag, std::string_view message) {
    PerLaunch<LoggerPlugin>().Instance.Call(MethodFor(level), tag, message);
}

void NativeLoggerEditor::Write(NativeLogLevel level, std::string_view message) {
    // Relies on the enum rising in severity: Verbose, Debug and Info all become info, while Error
    // and Wtf both end as errors.
    if (level < NativeLogLevel::Warning) {
        Log::Info(message);
    } else {
        Log::Write(level == NativeLogLevel::Warning ? LogLevel::Warning : LogLevel::Error, message);
    }
}

std::unique_ptr<INativeLogger> NativeLoggerFactory::CreateImplementation() {
    if (Native::IsAndroid()) {
        return std::make_unique<NativeLoggerAndroid>();
    }
    // Other platforms get a logger that drops everything instead of a null pointer, so
    // NativeLogger can call it without a check.
    return std::make_unique<NativeLoggerDummy>();
}

}  // namespace zezavedi
