/*
 * Supplies an owner that lives as long as the launch state, and the exception thrown on
 * dereferencing an empty Ref.
 */
#include "engine/base/Owner.h"

#include <stdexcept>

#include "engine/base/PerLaunch.h"
#include "engine/base/Ref.h"

namespace zezavedi {

const Owner& LaunchOwner() {
    struct Launch : Owner {};
    return PerLaunch<Launch>();
}

void ThrowEmptyReference() {
    throw std::logic_error("An empty reference was used: its object was never set or has been destroyed.");
}

}  // namespace zezavedi
