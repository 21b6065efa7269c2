// The markers of the messages that analytics cares about.
#pragma once

#include "core/bus/MessageType.h"

namespace zezavedi {

/// The analytics debug page shows the history of such messages.
struct IAnalyticsEvent {};
ZZ_RECORD(IAnalyticsEvent, (), ());

/// The message has a `GroupId`, and the server can switch its group off.
struct IGroupedEvent {};
ZZ_RECORD(IGroupedEvent, (), ());

/// Only the devices in the sample report such a message.
struct ISampledEvent {};
ZZ_RECORD(ISampledEvent, (), ());

}  // namespace zezavedi
