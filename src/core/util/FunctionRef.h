// A callback that is only called before the call that takes it returns: it owns and allocates nothing.
#pragma once

#include <concepts>

namespace zezavedi {

template <class... Arguments>
class FunctionRef {
public:
    template <std::invocable<Arguments...> Callback>
    FunctionRef(const Callback& callback)
        : _callback(&callback), _call([](const void* target, Arguments... arguments) {
              (*static_cast<const Callback*>(target))(arguments...);
          }) {}

    void operator()(Arguments... arguments) const { _call(_callback, arguments...); }

private:
    const void* _callback;
    void (*_call)(const void*, Arguments...);
};

}  // namespace zezavedi
