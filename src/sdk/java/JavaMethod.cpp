/*
 * Raises the errors of a mismatched Java call as `JavaException`, with the Java error's class name
 * at the head of the text.
 */
#include "sdk/java/JavaMethod.h"

#include <fmt/format.h>

namespace zezavedi::sdk {

// Must run before `CallWithJavaArguments` indexes the arguments, because a vector's `operator[]`
// checks no bounds.
void RequireArgumentCount(const JavaArguments& arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw JavaException(
            fmt::format("java.lang.IllegalArgumentException: {} arguments where {} are expected",
                        arguments.size(), count));
    }
}

void ThrowNoSuchMethod(std::string_view className, std::string_view method) {
    throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{}", className, method));
}

void ThrowNoSuchField(std::string_view className, std::string_view field) {
    throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}.{}", className, field));
}

}  // namespace zezavedi::sdk
