/*
 * Puts the default icon, under its fixed id, in front of the configured extras and drops exact
 * repeats, keeping the order of the rest.
 */
#include "contracts/engagement/NotificationsConfiguration.h"

#include "core/util/CollectionExtensions.h"

namespace zezavedi {
namespace {

std::vector<NamedNotificationsIcon> UnionOf(NamedNotificationsIcon first,
                                            const std::vector<NamedNotificationsIcon>& extras) {
    std::vector<NamedNotificationsIcon> icons{std::move(first)};
    for (const NamedNotificationsIcon& extra : extras) {
        // Name and texture both count, so an extra with the default's name but another texture is
        // kept as a second entry. Repeats among the extras go too.
        if (!CollectionExtensions::Contains(icons, extra)) {
            icons.push_back(extra);
        }
    }
    return icons;
}

}  // namespace

std::vector<NamedNotificationsIcon> NotificationsConfiguration::AllSmallIcons() const {
    return UnionOf({std::string(DefaultSmallIconId), DefaultSmallIcon}, ExtraSmallIcons);
}

std::vector<NamedNotificationsIcon> NotificationsConfiguration::AllLargeIcons() const {
    return UnionOf({std::string(DefaultLargeIconId), DefaultLargeIcon}, ExtraLargeIcons);
}

}  // namespace zezavedi
