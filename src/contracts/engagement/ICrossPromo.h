// The games to promote, in the order in which they are shown.
#pragma once

#include <optional>
#include <vector>

#include "contracts/engagement/GameEntry.h"

namespace zezavedi {

class ICrossPromo {
public:
    virtual ~ICrossPromo() = default;

    /// The games in turn, for a place that shows one. Nothing, or an empty entry, when there are none.
    virtual std::optional<GameEntry> NextEntry() = 0;
    virtual std::vector<GameEntry> Entries() const = 0;
};
ZZ_NAMED(ICrossPromo);

class PlaceholderCrossPromo : public ICrossPromo {
public:
    std::optional<GameEntry> NextEntry() override { return GameEntry(); }
    std::vector<GameEntry> Entries() const override { return {}; }
};
ZZ_MODULE(PlaceholderCrossPromo);

}  // namespace zezavedi
