// The name of the class that stands behind an interface, for logs and debug pages.
#pragma once

#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace zezavedi {

/// Without namespace or enclosing type.
template <class T>
std::string RuntimeClassName(const T& object) {
    const std::string qualified = boost::core::demangle(typeid(object).name());
    return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace zezavedi
