// Reads, writes and calls the members of a class by name, private ones too. A member that is not found is
// logged and gives the empty value; one of another type than the caller's throws `std::bad_cast`.
//
// A class offers its members with `ZZ_MEMBERS` in its body, and has a `ZZ_NAMED` after it. The property `X`
// is the pair of methods `X()` and `SetX(value)`. The object is looked at as the class it is passed as.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/description/Description.h"
#include "engine/async/Task.h"

/// Each list is in parentheses.
#define ZZ_MEMBERS(Type, Bases, Public, Protected, Private) \
    BOOST_DESCRIBE_CLASS(Type, Bases, Public, Protected, Private) static_assert(true)

namespace zezavedi::ReflectionExtensions {

namespace lookup {

namespace describe = boost::describe;

constexpr unsigned NonPublic = describe::mod_protected | describe::mod_private;

template <class Class>
using Fields = describe::describe_members<Class, describe::mod_any_access>;
template <class Class>
using Properties = describe::describe_members<Class, describe::mod_any_access | describe::mod_function>;
template <class Class>
using Methods = boost::mp11::mp_append<
    describe::describe_members<Class, describe::mod_private | describe::mod_function>,
    describe::describe_members<Class,
                               describe::mod_protected | describe::mod_function | describe::mod_inherited>>;
template <class Class>
using StaticFields = describe::describe_members<Class, NonPublic | describe::mod_static>;
template <class Class>
using StaticMethods =
    describe::describe_members<Class, NonPublic | describe::mod_static | describe::mod_function>;

template <class Class>
using Bases = describe::describe_bases<Class, describe::mod_public>;
template <class Class>
using FirstBase = typename boost::mp11::mp_first<Bases<Class>>::type;

/// What to log when there is no such member. {0} is its name; the names of types follow.
struct Miss {
    std::string_view Pattern;
    std::string_view FirstType;
    std::string_view SecondType = {};

    void Report(std::string_view member) const;
};

constexpr std::string_view NoField = "Field {0} of type {1} not found for object of type {2}";
constexpr std::string_view NoBaseField = "Field {0} of type {1} not found on object of type {2}";
constexpr std::string_view NoProperty = "Property {0} of type {1} not found on object of type {2}";
constexpr std::string_view NoStaticField = "Static field {0} of type {1} not found for object of type {2}";
constexpr std::string_view NoStaticProperty =
    "Static property {0} of type {1} not found for object of type {2}";
constexpr std::string_view NoFieldToSet = "Field {0} on object of type {1} not found";
constexpr std::string_view NoPropertyToSet = "Property {0} on object of type {1} not found";
constexpr std::string_view NoStaticFieldToSet = "Static field {0} for type {1} not found";
constexpr std::string_view NoMethod = "Method {0} on object of type {1} not found";
constexpr std::string_view NoStaticMethod = "Static method {0} on type {1} not found";

template <class Class, class Result>
Miss MissOf(std::string_view pattern) {
    return {pattern, TypeOf<Result>().FullName, FullNameOf<Class>()};
}

/// Calls `use` with the pointer to the member named `prefix` + `name`.
template <class Result, template <class...> class List, class... Members, class Use>
Result With(List<Members...>, std::string_view name, const Miss& miss, const Use& use,
            std::string_view prefix = {}) {
    const std::string wanted = std::string(prefix).append(name);
    std::function<Result()> found;
    [[maybe_unused]] const auto consider = [&](auto member) {
        if (!found && wanted == member.name) {
            found = [&use] { return use(decltype(member)::pointer); };
        }
    };
    (consider(Members{}), ...);
    if (!found) {
        miss.Report(name);
        return Result();
    }
    return found();
}

/// A number is never converted to another kind of number.
template <class From, class To>
concept Fits = std::is_void_v<To> || std::same_as<std::decay_t<From>, To> ||
    (!std::is_arithmetic_v<To> && std::convertible_to<From, To>);

template <class Result, class Pointer, class... Arguments>
concept YieldsWhenInvoked =
    std::invocable<Pointer, Arguments...> && Fits<std::invoke_result_t<Pointer, Arguments...>, Result>;

template <class Pointer>
using Pointee = std::add_lvalue_reference_t<std::remove_pointer_t<Pointer>>;

template <class Result, class Pointer>
concept PointsTo = std::is_pointer_v<Pointer> && std::is_object_v<std::remove_pointer_t<Pointer>> &&
    Fits<Pointee<Pointer>, Result>;

/// Reads a field or calls a method; the object, unless the member is static, is the first argument.
template <class Result, class Pointer, class... Arguments>
Result Invoke(Pointer pointer, Arguments&... arguments) {
    if constexpr (YieldsWhenInvoked<Result, Pointer, Arguments&...>) {
        return static_cast<Result>(std::invoke(pointer, arguments...));
    } else if constexpr (sizeof...(Arguments) == 0 && PointsTo<Result, Pointer>) {
        return static_cast<Result>(*pointer);
    } else {
        throw std::bad_cast();
    }
}

template <class Result, class... Arguments>
auto Invoker(Arguments&... arguments) {
    return [&](auto pointer) { return Invoke<Result>(pointer, arguments...); };
}

template <class Target, class Value>
void Assign(Target& target, const Value& value) {
    if constexpr (Fits<const Value&, Target> && std::is_assignable_v<Target&, const Value&>) {
        target = value;
    } else {
        throw std::bad_cast();
    }
}

}  // namespace lookup

/// Fields and properties are those that the class itself declares, whatever their access.
template <class T, class Class>
T GetReflectedField(const Class& object, std::string_view fieldName) {
    using namespace lookup;
    return With<T>(Fields<Class>{}, fieldName, MissOf<Class, T>(NoField), Invoker<T>(object));
}

template <class T, class Class>
T GetReflectedProperty(const Class& object, std::string_view propertyName) {
    using namespace lookup;
    return With<T>(Properties<Class>{}, propertyName, MissOf<Class, T>(NoProperty), Invoker<T>(object));
}

/// These two look at the direct base instead, if the class has one.
template <class T, class Class>
T GetBaseTypeReflectedField(const Class& object, std::string_view fieldName) {
    using namespace lookup;
    if constexpr (boost::mp11::mp_empty<Bases<Class>>::value) {
        return GetReflectedField<T>(object, fieldName);
    } else {
        return With<T>(Fields<FirstBase<Class>>{}, fieldName, MissOf<Class, T>(NoBaseField),
                       Invoker<T>(object));
    }
}

template <class T, class Class>
T GetBaseTypeReflectedProperty(const Class& object, std::string_view propertyName) {
    using namespace lookup;
    using Declarer = boost::mp11::mp_eval_or<Class, FirstBase, Class>;
    return With<T>(Properties<Declarer>{}, propertyName, MissOf<Class, T>(NoProperty), Invoker<T>(object));
}

template <class Class, class Value>
void SetReflectedField(Class& object, std::string_view fieldName, const Value& valueToSet) {
    using namespace lookup;
    With<void>(Fields<Class>{}, fieldName, {NoFieldToSet, FullNameOf<Class>()},
               [&](auto field) { Assign(object.*field, valueToSet); });
}

template <class Class, class Value>
void SetReflectedProperty(Class& object, std::string_view propertyName, const Value& valueToSet) {
    using namespace lookup;
    With<void>(Properties<Class>{}, propertyName, {NoPropertyToSet, FullNameOf<Class>()},
               Invoker<void>(object, valueToSet), "Set");
}

/// Of static members and of methods, only those that are not public are found.
template <class T, class Class>
T GetReflectedStaticField(std::string_view fieldName) {
    using namespace lookup;
    return With<T>(StaticFields<Class>{}, fieldName, MissOf<Class, T>(NoStaticField), Invoker<T>());
}

template <class T, class Class>
T GetReflectedStaticProperty(std::string_view propertyName) {
    using namespace lookup;
    return With<T>(StaticMethods<Class>{}, propertyName, MissOf<Class, T>(NoStaticProperty), Invoker<T>());
}

template <class Class, class Value>
void SetReflectedStaticField(std::string_view fieldName, const Value& valueToSet) {
    using namespace lookup;
    With<void>(StaticFields<Class>{}, fieldName, {NoStaticFieldToSet, FullNameOf<Class>()},
               [&](auto field) { Assign(*field, valueToSet); });
}

template <class T = void, class Class, class... Arguments>
T CallViaReflection(Class& object, std::string_view methodName, Arguments... arguments) {
    using namespace lookup;
    return With<T>(Methods<Class>{}, methodName, {NoMethod, FullNameOf<Class>()},
                   Invoker<T>(object, arguments...));
}

template <class T, class Class, class... Arguments>
T CallStaticViaReflection(std::string_view methodName, Arguments... arguments) {
    using namespace lookup;
    return With<T>(StaticMethods<Class>{}, methodName, {NoStaticMethod, FullNameOf<Class>()},
                   Invoker<T>(arguments...));
}

/// For a method that returns a task. Whatever fails, fails the task.
template <class T = void, class Class, class... Arguments>
Task<T> CallAsyncViaReflection(Class& object, std::string methodName, Arguments... arguments) {
    const Task<T> task = CallViaReflection<Task<T>>(object, methodName, arguments...);
    if (!task) {
        co_return T();
    }
    co_return co_await task;
}

}  // namespace zezavedi::ReflectionExtensions
