// Lets an ordinary C++ function be called with the arguments of a Java call.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "sdk/java/JavaValue.h"

namespace zezavedi::sdk {

using JavaMethod = std::function<JavaValue(const JavaArguments&)>;

void RequireArgumentCount(const JavaArguments& arguments, std::size_t count);

/// Calls the function with each argument read as the type of its parameter; see `JavaValue::As`.
template <class Result, class... Parameters>
JavaValue CallWithJavaArguments(const std::function<Result(Parameters...)>& function,
                                const JavaArguments& arguments) {
    RequireArgumentCount(arguments, sizeof...(Parameters));
    const auto call = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return function(arguments[Index].template As<std::remove_cvref_t<Parameters>>()...);
    };
    if constexpr (std::is_void_v<Result>) {
        call(std::index_sequence_for<Parameters...>());
        return {};
    } else {
        return call(std::index_sequence_for<Parameters...>());
    }
}

/// The function's parameters must have stated types, not `auto`.
template <class Function>
JavaMethod ToJavaMethod(Function function) {
    return [typed = std::function(std::move(function))](const JavaArguments& arguments) {
        return CallWithJavaArguments(typed, arguments);
    };
}

[[noreturn]] void ThrowNoSuchMethod(std::string_view className, std::string_view method);
[[noreturn]] void ThrowNoSuchField(std::string_view className, std::string_view field);

}  // namespace zezavedi::sdk
