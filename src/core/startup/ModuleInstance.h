// A created module, which can be viewed as its class or as any interface that it provides.
#pragma once

#include <memory>
#include <vector>

#include "core/description/Description.h"

namespace zezavedi {

struct ModuleInterface {
    const TypeInfo* Type = nullptr;
    void* (*Cast)(void* module) = nullptr;
};

/// Copies share the module.
class ModuleInstance {
public:
    ModuleInstance() = default;
    ModuleInstance(std::shared_ptr<void> module, const TypeInfo& type,
                   std::vector<ModuleInterface> interfaces)
        : _module(std::move(module)), _type(&type), _interfaces(std::move(interfaces)) {}

    /// Views an object that somebody else owns.
    template <class T>
    static ModuleInstance Borrowing(T& object) {
        return {std::shared_ptr<void>(std::shared_ptr<void>(), &object), TypeOf<T>(), {}};
    }

    explicit operator bool() const { return _module != nullptr; }
    bool operator==(const ModuleInstance& other) const { return _module == other._module; }
    /// 0 when there is no module.
    std::size_t Hash() const { return _module ? std::hash<const void*>()(_module.get()) : 0; }

    /// Null when there is no module, or it is no such thing.
    void* As(const TypeInfo& type) const;

    template <class T>
    T* As() const {
        return static_cast<T*>(As(TypeOf<T>()));
    }

private:
    std::shared_ptr<void> _module;
    const TypeInfo* _type = nullptr;
    std::vector<ModuleInterface> _interfaces;
};

}  // namespace zezavedi

template <>
struct std::hash<zezavedi::ModuleInstance> {
    std::size_t operator()(const zezavedi::ModuleInstance& instance) const { return instance.Hash(); }
};
