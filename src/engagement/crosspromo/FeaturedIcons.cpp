/*
 * Picks the next promoted game when the icon starts, shows its picture and reports one impression.
 */
#include "engagement/crosspromo/FeaturedIcons.h"

#include "contracts/Services.h"
#include "contracts/engagement/ICrossPromo.h"
#include "engagement/crosspromo/PromotedGames.h"

namespace zezavedi::engagement {

void AFeaturedIconHandler::OnStart() {
    if (!image || PromotedGames().empty()) {
        return;
    }
    // `value()` relies on the check above, which ensures a service with entries.
    const GameEntry& entry = _currentEntry.emplace(Services::CrossPromo()->NextEntry().value());
    image->SetSprite(Sprite(entry.Icon));
    CrossPromoAnalyticsHelper::DispatchResourceImpression(CrossPromoMedia(), entry.Id, entry.TrackId);
}

}  // namespace zezavedi::engagement
