// A single picture that shows the next promoted game each time one starts. Taps are its screen's affair.
#pragma once

#include <optional>

#include "contracts/engagement/GameEntry.h"
#include "engagement/crosspromo/CrossPromoAnalytics.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Image.h"

namespace zezavedi::engagement {

class AFeaturedIconHandler : public Component {
public:
    Ref<Image> image;

    /// Nothing until the icon has started with games to show.
    const std::optional<GameEntry>& CurrentEntry() const { return _currentEntry; }
    virtual CrossPromoMediaTypes CrossPromoMedia() const = 0;

private:
    void OnStart() override;

    std::optional<GameEntry> _currentEntry;
};

class SettingsFeaturedIconHandler final : public AFeaturedIconHandler {
public:
    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::SettingsButtonIcon; }
};

}  // namespace zezavedi::engagement
