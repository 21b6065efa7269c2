/*
 * Logs a failed member lookup as an exception that is built but not thrown, so the caller can go
 * on.
 */
#include "core/description/ReflectionExtensions.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace zezavedi::ReflectionExtensions::lookup {

void Miss::Report(std::string_view member) const {
    // The pattern is chosen at run time, hence `fmt::runtime`; one without {2} leaves `SecondType`
    // unused.
    Log::Exception(std::invalid_argument(fmt::format(fmt::runtime(Pattern), member, FirstType, SecondType)));
}

}  // namespace zezavedi::ReflectionExtensions::lookup
