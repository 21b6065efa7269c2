// What crosses the Java bridge: values, and handles of objects on the other side.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zezavedi::sdk {

/// An unknown class, method or field, a value of the wrong type, or whatever the Java side throws.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaValue;
using JavaArray = std::vector<JavaValue>;
using JavaArguments = JavaArray;
/// A map or bundle, in the order of insertion.
using JavaMap = std::vector<std::pair<std::string, JavaValue>>;

/// What stands behind a `JavaObject`. The static members of a class are such an object too.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;

    virtual const std::string& ClassName() const = 0;
    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue ReadField(std::string_view field) = 0;
};

/// A shared handle; a default one is Java's null, and using it throws. Calls may come from any thread.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<IJavaObject> target) : _target(std::move(target)) {}

    explicit operator bool() const { return _target != nullptr; }
    bool operator==(const JavaObject&) const = default;
    const std::string& ClassName() const { return Target().ClassName(); }

    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) const;

    template <class T>
    T Get(std::string_view field) const;

private:
    IJavaObject& Target() const;

    std::shared_ptr<IJavaObject> _target;
};

/// Null, or a boolean, int, long, float, double, string, object, array or map.
class JavaValue {
public:
    using Content = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                                 JavaObject, JavaArray, JavaMap>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(std::same_as<bool> auto value) : _content(value) {}
    JavaValue(int value) : _content(value) {}
    JavaValue(std::int64_t value) : _content(value) {}
    JavaValue(float value) : _content(value) {}
    JavaValue(double value) : _content(value) {}
    JavaValue(const char* text) : _content(std::string(text)) {}
    JavaValue(std::string_view text) : _content(std::string(text)) {}
    JavaValue(std::string text) : _content(std::move(text)) {}
    JavaValue(const JavaObject& object) : _content(object ? Content(object) : Content()) {}
    JavaValue(JavaArray items) : _content(std::move(items)) {}
    JavaValue(JavaMap members) : _content(std::move(members)) {}

    template <class T>
    JavaValue(const std::optional<T>& value) : JavaValue(value ? JavaValue(*value) : JavaValue()) {}
    template <class T>
    JavaValue(const std::vector<T>& items) : _content(JavaArray(items.begin(), items.end())) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_content); }
    const Content& Held() const { return _content; }

    /// `T` is one of the types held, or an optional or a vector of one. Null reads as an empty optional,
    /// string, vector or handle. As in a Java signature, numbers are never converted: a mismatch throws.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, JavaValue>) {
            return *this;
        } else if constexpr (!std::is_void_v<T>) {
            return IsNull() && !std::is_arithmetic_v<T> ? T() : Read(std::type_identity<T>());
        }
    }

private:
    template <class T>
    T Read(std::type_identity<T>) const {
        const T* value = std::get_if<T>(&_content);
        if (value == nullptr) {
            ThrowMismatch(Content(std::in_place_type<T>));
        }
        return *value;
    }

    template <class T>
    std::optional<T> Read(std::type_identity<std::optional<T>>) const {
        return As<T>();
    }

    template <class T>
    std::vector<T> Read(std::type_identity<std::vector<T>>) const {
        std::vector<T> items;
        for (const JavaValue& item : Items()) {
            items.push_back(item.As<T>());
        }
        return items;
    }

    JavaMap Read(std::type_identity<JavaMap>) const;
    const JavaArray& Items() const;
    [[noreturn]] void ThrowMismatch(const Content& expected) const;

    Content _content;
};

template <class Result, class... Arguments>
Result JavaObject::Call(std::string_view method, const Arguments&... arguments) const {
    JavaArguments values;
    (values.emplace_back(arguments), ...);
    return Target().Invoke(method, values).template As<Result>();
}

template <class T>
T JavaObject::Get(std::string_view field) const {
    return Target().ReadField(field).template As<T>();
}

}  // namespace zezavedi::sdk
