/*
 * Keeps the map as a flat list of pairs that is searched from the front, with keys compared by the
 * address of their `TypeInfo`. Each type therefore needs a single description object.
 */
#include "core/startup/ModuleInitInfo.h"

#include "core/util/CollectionExtensions.h"

namespace zezavedi {

std::string_view ModuleInitInfo::Name() const {
    return ConcreteType->Name;
}

int ModuleInitInfo::TotalInitializationTime() const {
    return DependenciesWaitTime + InitializationTime + PostInitDepWaitTime + PostInitMethodTime;
}

void ModuleMap::Add(const TypeInfo& key, Record record) {
    // A replaced key loses its old place and moves to the end of the order.
    Remove(key);
    _entries.emplace_back(&key, std::move(record));
}

void ModuleMap::Remove(const TypeInfo& key) {
    std::erase_if(_entries, [&key](const auto& entry) { return entry.first == &key; });
}

const ModuleInitInfo* ModuleMap::Find(const TypeInfo& key) const {
    for (const auto& [type, record] : _entries) {
        if (type == &key) {
            return record.get();
        }
    }
    return nullptr;
}

std::vector<const ModuleInitInfo*> ModuleMap::Records() const {
    std::vector<const ModuleInitInfo*> records;
    for (const auto& [type, record] : _entries) {
        // Compares pointers, not modules: a record under its class and two interfaces has three
        // entries but is listed once, at the place of the first.
        if (!CollectionExtensions::Contains(records, record.get())) {
            records.push_back(record.get());
        }
    }
    return records;
}

}  // namespace zezavedi
