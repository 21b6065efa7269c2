// The record that follows one module through start-up, and the map that holds the records.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi {

enum class ModuleStatus { None, Waiting, Initializing, InitializationError, Initialized };
ZZ_ENUM(ModuleStatus, None, Waiting, Initializing, InitializationError, Initialized);

enum class PostInitStatus { None, Waiting, Error, Done };
ZZ_ENUM(PostInitStatus, None, Waiting, Error, Done);

/// Only the start-up writes to it. Times are in milliseconds.
struct ModuleInitInfo : ModuleDeclaration {
    ModuleInstance Instance;
    bool IsAwaitableModule = false;
    bool IsPostInitAwaitable = false;
    /// The frame in which the instance was created.
    int InitFrame = -1;
    /// The position in the order in which modules became initialized.
    int InitOrder = 0;
    /// Includes the wait for the load phase.
    int DependenciesWaitTime = 0;
    int InitializationTime = 0;
    int PostInitDepWaitTime = 0;
    int PostInitMethodTime = 0;
    ModuleStatus Status = ModuleStatus::None;
    zezavedi::PostInitStatus PostInitStatus = zezavedi::PostInitStatus::None;

    std::string_view Name() const;
    int TotalInitializationTime() const;

    /// Records are equal when they hold the same module, or when neither holds one yet.
    bool operator==(const ModuleInitInfo& other) const { return Instance == other.Instance; }
};

/// Records by class and by interface, in the order added. A copy has its own keys and shares the records.
class ModuleMap {
public:
    using Record = std::shared_ptr<const ModuleInitInfo>;

    /// Replaces the record of a key that is there already.
    void Add(const TypeInfo& key, Record record);
    void Remove(const TypeInfo& key);

    const ModuleInitInfo* Find(const TypeInfo& key) const;
    bool Contains(const TypeInfo& key) const { return Find(key) != nullptr; }
    /// Each record once, however many keys hold it.
    std::vector<const ModuleInitInfo*> Records() const;

    /// The module under the key `T`; null when there is none or it has not been created.
    template <class T>
    T* Instance() const {
        const ModuleInitInfo* record = Find(TypeOf<T>());
        return record ? record->Instance.As<T>() : nullptr;
    }

private:
    std::vector<std::pair<const TypeInfo*, Record>> _entries;
};

}  // namespace zezavedi

/// That of the module the record holds; 0 when it holds none.
template <>
struct std::hash<zezavedi::ModuleInitInfo> {
    std::size_t operator()(const zezavedi::ModuleInitInfo& record) const {
        return std::hash<zezavedi::ModuleInstance>()(record.Instance);
    }
};
