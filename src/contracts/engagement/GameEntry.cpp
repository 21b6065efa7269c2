/*
 * Formats a promoted game as four lines of text.
 */
#include "contracts/engagement/GameEntry.h"

#include <fmt/core.h>

namespace zezavedi {

std::string GameEntry::ToString() const {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name;
    // "a/b.png" gives "b.png".
    const std::string iconName = Icon.substr(Icon.rfind('/') + 1);
    return fmt::format("{} ({})\n - IconName: {}\n - TrackId: {}\n - AppAction: {}", AppName, Id, iconName,
                       TrackId, AppAction);
}

}  // namespace zezavedi
