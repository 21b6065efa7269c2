// The base of the ads that share the screen with the game. One is visible while it is wanted and has no ban.
#pragma once

#include <optional>

#include "ads/units/AdUnit.h"
#include "engine/base/Geometry.h"

namespace zezavedi::ads {

class MediationPlacedUnit;

/// What the plug-in throws when it is told to show, hide or move an ad is logged: the game calls these
/// between the steps of a round, and must get to the next one.
class AVisibilityControl : public AdUnit {
public:
    virtual ~AVisibilityControl() = default;

    bool CurrentlyVisible() const { return _currentlyVisible; }
    bool IsLoaded() const { return _isLoaded; }
    /// Zero while it is not known.
    Vec2 SizeInPixels() const { return _sizeInPixels.value_or(Vec2(0)); }

protected:
    AVisibilityControl(AdType type, IMediator& mediator, IAdVisibilityBanManager& banManager);

    void Attach(MediationPlacedUnit& wrapper, std::string adUnitId);
    /// Asks the plug-in for the size, unless it is known.
    void Measure();
    void PutOnEdge(bool onTop);
    /// Answers whether that changed anything, which it cannot before the unit is attached.
    virtual bool SetVisibility(bool isVisible);

    /// Absent until the first call to show or hide. Bans never change it.
    std::optional<bool> _unitWantsToBeShown;

private:
    MediationPlacedUnit* _wrapper = nullptr;
    std::optional<Vec2> _sizeInPixels;
    bool _currentlyVisible = false;
    bool _isLoaded = false;
};

}  // namespace zezavedi::ads
