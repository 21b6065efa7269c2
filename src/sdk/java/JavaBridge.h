// The game's side of the Java bridge: classes by name, callback proxies, and the host activity.
//
//     const JavaObject alert = JavaClass("com.example.Alert").New();
//     const JavaProxy listener = JavaProxy("com.example.IListener").On("onText", [](std::string text) {...});
//     alert.Call("show", HostActivity(), listener, "Title", nullptr);
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "sdk/java/JavaMethod.h"
#include "sdk/java/JavaValue.h"

namespace zezavedi::sdk {

/// The engine's player class, whose static field `currentActivity` is the host activity.
inline constexpr std::string_view HostActivityClassName = "zezavedi.engine.Player";
/// As in JNI, a constructor is the static method of this name.
inline constexpr std::string_view JavaConstructorName = "<init>";

class IJavaRuntime {
public:
    virtual ~IJavaRuntime() = default;

    /// The static members of the class. Throws `JavaException` if there is no such class.
    virtual JavaObject FindClass(std::string_view name) = 0;
};

class JavaClass {
public:
    /// Throws `JavaException` if there is no such class.
    explicit JavaClass(std::string_view name);

    template <class... Arguments>
    JavaObject New(const Arguments&... arguments) const {
        return CallStatic<JavaObject>(JavaConstructorName, arguments...);
    }

    template <class Result = void, class... Arguments>
    Result CallStatic(std::string_view method, const Arguments&... arguments) const {
        return _statics.Call<Result>(method, arguments...);
    }

    template <class T>
    T GetStatic(std::string_view field) const {
        return _statics.Get<T>(field);
    }

private:
    JavaObject _statics;
};

/// An object that implements a Java interface with C++ functions. Give it all its methods before passing it
/// on. The Java side calls them on its own thread and may keep the proxy until the launch ends.
class JavaProxy : public JavaObject {
public:
    explicit JavaProxy(std::string_view interfaceName);

    template <class Function>
    JavaProxy& On(std::string method, Function function) {
        Add(std::move(method), ToJavaMethod(std::move(function)));
        return *this;
    }

private:
    class Methods;

    explicit JavaProxy(std::shared_ptr<Methods> methods);
    void Add(std::string name, JavaMethod method);

    std::shared_ptr<Methods> _methods;
};

/// Looks the current activity up anew.
JavaObject HostActivity();

/// Has the host activity run the work later, on the UI thread.
void RunOnUiThread(Action work);

}  // namespace zezavedi::sdk
