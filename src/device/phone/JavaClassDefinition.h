// A Java class of the simulated phone, made of C++ functions. Every call is journaled and follows the
// profile's behaviour for it.
//
//     phone.DefineClass("com.example.Store")
//         .Static("isOpen", [this] { return _open; })
//         .Method("buy", [](const Call& call, std::string item, sdk::JavaObject listener) {
//             call.Answer([=] { listener.Call("onBought", item); },
//                         [=](const std::string& reason) { listener.Call("onFailed", reason); });
//         });
#pragma once

#include <functional>
#include <map>
#include <string>

#include "device/phone/Call.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::device {

class Phone;

/// Define everything while the stand-ins are being made; afterwards any thread may call. A function's
/// parameters are the Java method's, with stated types, after an optional `const Call&`.
class JavaClassDefinition {
public:
    using Redaction = std::function<std::string(std::string text)>;

    JavaClassDefinition(Phone& phone, std::string name);
    JavaClassDefinition(const JavaClassDefinition&) = delete;
    JavaClassDefinition& operator=(const JavaClassDefinition&) = delete;

    /// A second function under one name is an overload if it has another number of parameters, and
    /// otherwise takes the place of the first.
    template <class Function>
    JavaClassDefinition& Static(std::string name, Function function) {
        return Add(_statics, std::move(name), Adapt(std::function(std::move(function))));
    }

    template <class Function>
    JavaClassDefinition& Method(std::string name, Function function) {
        return Add(_instances, std::move(name), Adapt(std::function(std::move(function))));
    }

    /// Every class has one without parameters. The function returns nothing: instances of a class share
    /// their state, which is the stand-in's.
    template <class Function>
    JavaClassDefinition& Constructor(Function function) {
        return Static(std::string(sdk::JavaConstructorName), std::move(function));
    }

    /// Reading a field is not a call, and is not journaled.
    JavaClassDefinition& StaticField(std::string name, sdk::JavaValue value);
    JavaClassDefinition& Field(std::string name, sdk::JavaValue value);

    /// Keeps an argument of a method, counted from 0, out of the journal. With `redact`, the argument is a
    /// text, and what that leaves of it is journaled.
    JavaClassDefinition& Mask(std::string method, std::size_t argument, Redaction redact = {});

    /// An instance for the phone to hand out, with fields of its own besides those of the class.
    sdk::JavaObject NewInstance(const sdk::JavaMap& fields = {}) const;
    sdk::JavaObject Statics() const;

private:
    class Handle;

    struct Overload {
        std::size_t ParameterCount;
        std::function<sdk::JavaValue(const Call&, const sdk::JavaArguments&)> Run;
    };

    struct MaskedArgument {
        std::size_t Index;
        Redaction Redact;
    };

    struct Members {
        std::map<std::pair<std::string, std::size_t>, Overload> Methods;
        std::map<std::string, sdk::JavaValue, std::less<>> Fields;
    };

    template <class Result, class... Parameters>
    static Overload Adapt(std::function<Result(Parameters...)> function) {
        return {sizeof...(Parameters), [function](const Call&, const sdk::JavaArguments& arguments) {
                    return sdk::CallWithJavaArguments(function, arguments);
                }};
    }

    template <class Result, class... Parameters>
    static Overload Adapt(std::function<Result(const Call&, Parameters...)> function) {
        return {sizeof...(Parameters), [function](const Call& call, const sdk::JavaArguments& arguments) {
                    const std::function<Result(Parameters...)> bound = std::bind_front(function, call);
                    return sdk::CallWithJavaArguments(bound, arguments);
                }};
    }

    JavaClassDefinition& Add(Members& members, std::string name, Overload overload);
    sdk::JavaValue Invoke(const Members& members, std::string_view method,
                          const sdk::JavaArguments& arguments) const;
    sdk::JavaArguments WithoutSecrets(std::string_view method, sdk::JavaArguments arguments) const;

    Phone& _phone;
    std::string _name;
    Members _statics;
    Members _instances;
    std::multimap<std::string, MaskedArgument, std::less<>> _maskedArguments;
};

}  // namespace zezavedi::device
