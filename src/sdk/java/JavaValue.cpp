/*
 * Holds the reads of `JavaValue` that need no template, and the errors for null handles and wrong
 * types.
 */
#include "sdk/java/JavaValue.h"

#include <array>

#include <fmt/format.h>

namespace zezavedi::sdk {
namespace {

// Stands in the order of `Content`'s alternatives, because `index()` picks the name: a string has
// index 6, hence "String".
constexpr std::array<std::string_view, std::variant_size_v<JavaValue::Content>> TypeNames = {
    "null", "boolean", "int", "long", "float", "double", "String", "Object", "array", "Map"};

}  // namespace

IJavaObject& JavaObject::Target() const {
    if (!_target) {
        throw JavaException("java.lang.NullPointerException");
    }
    return *_target;
}

// `JavaMap` is itself a vector. Without this overload the vector reader would match it and look
// for a `JavaArray`.
JavaMap JavaValue::Read(std::type_identity<JavaMap>) const {
    if (!std::holds_alternative<JavaMap>(_content)) {
        // The empty map only supplies its index for the message.
        ThrowMismatch(JavaMap());
    }
    return std::get<JavaMap>(_content);
}

const JavaArray& JavaValue::Items() const {
    if (!std::holds_alternative<JavaArray>(_content)) {
        ThrowMismatch(JavaArray());
    }
    return std::get<JavaArray>(_content);
}

void JavaValue::ThrowMismatch(const Content& expected) const {
    throw JavaException(fmt::format("java.lang.ClassCastException: {} where {} is expected",
                                    TypeNames[_content.index()], TypeNames[expected.index()]));
}

}  // namespace zezavedi::sdk
