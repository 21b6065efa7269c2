/*
 * Opens a library with dlopen and finds its functions with dlsym; Require turns a null from either
 * into an exception with dlerror's text.
 */
#include "engine/platform/SharedLibrary.h"

#include <stdexcept>

#include <dlfcn.h>

namespace zezavedi {
namespace {

void* Require(void* found) {
    if (!found) {
        throw std::runtime_error(dlerror());
    }
    return found;
}

}  // namespace

SharedLibrary::SharedLibrary(const char* file) : _library(Require(dlopen(file, RTLD_LAZY))) {}

void* SharedLibrary::Find(const char* name) const {
    return Require(dlsym(_library, name));
}

}  // namespace zezavedi
