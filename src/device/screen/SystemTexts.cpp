/*
 * Looks a phrase up by its key in a parsed JSON table and fills in its placeholders.
 */
#include "device/screen/SystemTexts.h"

#include <fmt/format.h>

#include "device/phone/Section.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Resources.h"
#include "engine/runtime/Application.h"

namespace zezavedi::device {
namespace {

constexpr auto FileName = "phone/texts.json";

struct Texts {
    Section Entries = Section::Parse(Resources::RequireText(FileName), FileName);
};

}  // namespace

std::string SystemText(std::string_view key, std::string_view subject) {
    const Section entry = PerLaunch<Texts>().Entries.Child(key);
    const ApplicationInfo& info = Application::Info();
    // The system's language comes first, then "en"; if the entry has neither, the key itself is
    // shown.
    return fmt::format(fmt::runtime(entry.Text(info.SystemLanguage, entry.Text("en", key))), info.ProductName,
                       subject);
}

}  // namespace zezavedi::device
