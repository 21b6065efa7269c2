/*
 * Fills in and queues the events that the session logic asks for, reading the level at the moment
 * a micro-session is reported.
 */
#include "analytics/vantor/sessions/VantorBusinessLayerDelegate.h"

#include <cmath>

#include "analytics/vantor/events/SessionEvents.h"
#include "core/util/text/Numbers.h"

namespace zezavedi::analytics::corvanta {

void VantorBusinessLayerDelegate::ReportInitEvent() {
    Init event;
    event.Country.Set(_countryCode);
    event.Queue();
}

void VantorBusinessLayerDelegate::ReportClientInitEvent() {
    ClientInit().Queue();
}

void VantorBusinessLayerDelegate::ReportSessionEvent(std::int64_t lengthInSeconds) {
    Session event;
    event.SessionLength.Set(lengthInSeconds);
    event.LevelIndex.Set(ToLevelIndex(_getLevelIndex()));
    event.Queue();
}

// Truncating first leaves no fraction to round: 3.9 gives 3, and -3.9 gives -3.
int ToLevelIndex(float level) {
    return RoundHalfEven(std::trunc(level));
}

}  // namespace zezavedi::analytics::corvanta
