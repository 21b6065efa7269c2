/*
 * Joins C++ and Java in both directions. A `JavaClass` sends static calls and field reads to the
 * object that `IJavaRuntime` finds for its name. A `JavaProxy` answers calls from Java: `On` fills
 * its `Methods` table through `Add`, and `Invoke` picks the function by name.
 */
#include "sdk/java/JavaBridge.h"

#include <map>

#include "sdk/Installed.h"

namespace zezavedi::sdk {

class JavaProxy::Methods final : public IJavaObject {
public:
    explicit Methods(std::string_view interfaceName) : _interfaceName(interfaceName) {}

    // A second function of the same name replaces the first, so Java overloads cannot be told
    // apart here.
    void Add(std::string name, JavaMethod method) { _byName[std::move(name)] = std::move(method); }

    const std::string& ClassName() const override { return _interfaceName; }

    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        const auto found = _byName.find(method);
        if (found == _byName.end()) {
            ThrowNoSuchMethod(_interfaceName, method);
        }
        return found->second(arguments);
    }

    JavaValue ReadField(std::string_view field) override { ThrowNoSuchField(_interfaceName, field); }

private:
    std::string _interfaceName;
    std::map<std::string, JavaMethod, std::less<>> _byName;
};

JavaClass::JavaClass(std::string_view name) : _statics(Get<IJavaRuntime>().FindClass(name)) {}

JavaProxy::JavaProxy(std::string_view interfaceName) : JavaProxy(std::make_shared<Methods>(interfaceName)) {}

// The base is initialised first and copies the pointer before `_methods` takes it, so both own one
// table.
JavaProxy::JavaProxy(std::shared_ptr<Methods> methods) : JavaObject(methods), _methods(std::move(methods)) {}

void JavaProxy::Add(std::string name, JavaMethod method) {
    _methods->Add(std::move(name), std::move(method));
}

JavaObject HostActivity() {
    return JavaClass(HostActivityClassName).GetStatic<JavaObject>("currentActivity");
}

void RunOnUiThread(Action work) {
    // The proxy is a temporary, but the argument made from it shares the table, so `work` can
    // outlive this call.
    HostActivity().Call("runOnUiThread", JavaProxy("java.lang.Runnable").On("run", std::move(work)));
}

}  // namespace zezavedi::sdk
