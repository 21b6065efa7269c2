// Asks the publisher's Android helper about advertising. Its calls block, so they are made on the pool.
#pragma once

#include <string>

#include "engine/async/Task.h"

/// Each answers in a later frame, and never fails: a fault is logged and counted.
namespace zezavedi::analytics::corvanta::Autofill {

Task<bool> AdvertisingTrackingEnabled();

/// The advertising identifier; empty when there is none.
Task<std::string> DeviceId();

}  // namespace zezavedi::analytics::corvanta::Autofill
