#include "engine/base/PerLaunch.h"

#include <vector>

namespace zezavedi::detail {
namespace {

using Destructor = void (*)();

std::vector<Destructor>& Destructors() {
    static std::vector<Destructor> destructors;
    return destructors;
}

Destructor TakeLatest() {
    const std::scoped_lock lock(LaunchStateMutex());
    if (Destructors().empty()) {
        return nullptr;
    }
    const Destructor latest = Destructors().back();
    Destructors().pop_back();
    return latest;
}

}  // namespace

std::recursive_mutex& LaunchStateMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void AtLaunchEnd(Destructor destroy) {
    Destructors().push_back(destroy);
}

void DestroyLaunchState() {
    // One at a time and unlocked: a destructor may join a thread, or bring other state back to life.
    while (const Destructor destroy = TakeLatest()) {
        destroy();
    }
}

}  // namespace zezavedi::detail
