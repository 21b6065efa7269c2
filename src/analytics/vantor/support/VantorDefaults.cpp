/*
 * Derives default values about the device from the engine's application info, fixed language
 * tables and Android's Java classes. Nothing is cached, so each call asks again.
 */
#include "analytics/vantor/support/VantorDefaults.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "engine/runtime/Application.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::analytics::corvanta::VantorDefaults {
namespace {

constexpr std::string_view KnownLanguages[] = {
    "af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "en", "es", "et", "eu", "fi",
    "fo", "fr", "he", "hu", "id", "is", "it", "ja", "ko", "lt", "lv", "nl", "no", "pl",
    "pt", "ro", "ru", "sk", "sl", "sr", "sv", "th", "tr", "uk", "vi", "zh",
};

constexpr std::pair<std::string_view, std::string_view> RenamedLanguages[] = {
    {"hi", "--"},
    {"nb", "no"},
    {"nn", "no"},
};

// A Java exception turns into the value-initialised result, an empty string or 0 here; other
// exceptions pass through.
template <class Question>
auto AskAndroid(Question question) -> decltype(question()) {
    try {
        return question();
    } catch (const sdk::JavaException&) {
        return {};
    }
}

}  // namespace

std::string Platform() {
    const ApplicationInfo& info = Application::Info();
    // Tested first, so the editor answers "?" whatever platform it reports.
    if (info.IsEditor) {
        return "?";
    }
    switch (info.Platform) {
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::Ios: return "ios";
        case RuntimePlatform::Desktop: break;
    }
    return "linux";
}

std::string VendorId() {
    const ApplicationInfo& info = Application::Info();
    return info.Platform == RuntimePlatform::Ios ? info.DeviceId : info.Identifier;
}

std::string LanguageCode(std::string_view language) {
    for (const auto& [name, code] : RenamedLanguages) {
        if (name == language) {
            return std::string(code);
        }
    }
    const bool isKnown = std::ranges::find(KnownLanguages, language) != std::end(KnownLanguages);
    return std::string(isKnown ? language : "??");
}

// hh_mm_ss splits the absolute value and keeps the sign apart, hence the separate sign character.
// An offset of -12,600 s becomes 3 hours, 30 minutes and a minus; 0 gives "GMT+00:00". Leftover
// seconds are dropped.
std::string Timezone(std::chrono::seconds utcOffset) {
    const std::chrono::hh_mm_ss offset(utcOffset);
    return fmt::format("GMT{}{:02}:{:02}", offset.is_negative() ? '-' : '+', offset.hours().count(),
                       offset.minutes().count());
}

std::string ProcessorType() {
    return AskAndroid([] { return sdk::JavaClass("android.os.Build").GetStatic<std::string>("CPU_ABI"); });
}

int ProcessorCount() {
    return AskAndroid([] {
        return sdk::JavaClass("java.lang.Runtime")
            .CallStatic<sdk::JavaObject>("getRuntime")
            .Call<int>("availableProcessors");
    });
}

}  // namespace zezavedi::analytics::corvanta::VantorDefaults
