// How the game finds the implementation of an sdk interface. The device installs them before the first load
// phase; from then on they may be asked for from any thread.
#pragma once

#include <typeinfo>

#include "engine/base/PerLaunch.h"

namespace zezavedi::sdk {

namespace detail {

template <class Interface>
struct Slot {
    Interface* Implementation = nullptr;
};

[[noreturn]] void ThrowNotInstalled(const std::type_info& interface);

}  // namespace detail

/// The implementation must last as long as the launch. A later one takes the place of an earlier one.
template <class Interface>
void Install(Interface& implementation) {
    PerLaunch<detail::Slot<Interface>>().Implementation = &implementation;
}

/// Null when the device has none.
template <class Interface>
Interface* Find() {
    return PerLaunch<detail::Slot<Interface>>().Implementation;
}

/// Throws when the device has none.
template <class Interface>
Interface& Get() {
    Interface* implementation = Find<Interface>();
    if (implementation == nullptr) {
        detail::ThrowNotInstalled(typeid(Interface));
    }
    return *implementation;
}

}  // namespace zezavedi::sdk
