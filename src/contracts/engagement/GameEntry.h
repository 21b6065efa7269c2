// One of the studio's other games, as cross promotion shows it.
#pragma once

#include <string>

#include "core/description/Description.h"

namespace zezavedi {

struct GameEntry {
    /// The application id.
    std::string Id;
    /// The path of a picture.
    std::string Icon;
    /// The store id on iOS.
    std::string TrackId;
    std::string AppName;
    /// Free text for the debug page.
    std::string AppAction;

    bool IsEmpty() const { return Id.empty(); }
    std::string ToString() const;
    bool operator==(const GameEntry&) const = default;
};
ZZ_RECORD(GameEntry, (), (Id, Icon, TrackId, AppName, AppAction));

}  // namespace zezavedi
