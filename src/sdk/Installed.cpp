/*
 * Builds the error for a missing implementation, with the interface's type name in readable form.
 */
#include "sdk/Installed.h"

#include <stdexcept>

#include <boost/core/demangle.hpp>

namespace zezavedi::sdk::detail {

void ThrowNotInstalled(const std::type_info& interface) {
    throw std::runtime_error("This device has no " + boost::core::demangle(interface.name()) + ".");
}

}  // namespace zezavedi::sdk::detail
