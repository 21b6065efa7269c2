/*
 * Reads the two texts on first use and keeps the results in a Cache obtained from PerLaunch, so
 * later calls normally skip the resources.
 */
#include "core/util/BuildInfo.h"

#include <optional>
#include <stdexcept>

#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Resources.h"
#include "engine/runtime/Application.h"

namespace zezavedi {
namespace {

constexpr std::string_view VersionResource = "hollin-version.txt";
constexpr std::string_view BuildNumberResource = "build_number.txt";

struct Cache {
    std::optional<std::string> VersionText;
    std::optional<int> Number;
};

int ReadBuildNumber() {
    const std::optional<int> number = ParseInt(Resources::LoadText(BuildNumberResource).value_or(""));
    if (!number) {
        Log::Exception(
            std::runtime_error(fmt::format("{} is missing or holds no number.", BuildNumberResource)));
    }
    return number.value_or(0);
}

}  // namespace

std::string FrameworkVersion::Get() {
    // A reference, so the assignment below fills the cache itself.
    std::optional<std::string>& text = PerLaunch<Cache>().VersionText;
    if (!text) {
        text = Resources::LoadText(VersionResource);
    }
    // A missing text leaves the cache empty, so the next call tries to load it, and logs, again.
    if (!text) {
        Log::Info("Can't Read Hollin Version File");
        return {};
    }
    return std::string(Trim(*text));
}

int BuildNumber::GetBuildNumber() {
    std::optional<int>& number = PerLaunch<Cache>().Number;
    if (!number) {
        // A failed read is cached as 0, unlike a missing version text. In the editor the resource
        // is not read at all.
        number = Application::Info().IsEditor ? 0 : ReadBuildNumber();
    }
    return *number;
}

}  // namespace zezavedi
