/*
 * Answers each lookup from the map of the type asked for, with no conversion between types: a key
 * stored as an integer gives nothing when it is read as a double.
 */
#include "analytics/legacy/ios/MockiOSPrefsSystem.h"

namespace zezavedi::analytics {
namespace {

template <class T>
std::optional<T> Find(const std::map<std::string, T>& values, const std::string& key) {
    // The check comes first because `at` throws for a key that is absent.
    return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
}

}  // namespace

bool MockiOSPrefsSystem::HasKey(const std::string& key) const {
    // The key of the custom events counts as present even when their list is empty.
    return key == _data.CustomEventsKey || _data.Integers.contains(key) || _data.Strings.contains(key) ||
           _data.Booleans.contains(key) || _data.Doubles.contains(key);
}

// One key may stand in several maps, so it is erased from all four. Erasing an absent key does
// nothing.
void MockiOSPrefsSystem::RemoveKey(const std::string& key) {
    _data.Integers.erase(key);
    _data.Strings.erase(key);
    _data.Booleans.erase(key);
    _data.Doubles.erase(key);
}

std::optional<double> MockiOSPrefsSystem::GetPreferenceDouble(const std::string& key) const {
    return Find(_data.Doubles, key);
}

std::optional<int> MockiOSPrefsSystem::GetPreferenceInt(const std::string& key) const {
    return Find(_data.Integers, key);
}

std::optional<bool> MockiOSPrefsSystem::GetPreferenceBool(const std::string& key) const {
    return Find(_data.Booleans, key);
}

std::optional<std::string> MockiOSPrefsSystem::GetPreferenceString(const std::string& key) const {
    return Find(_data.Strings, key);
}

}  // namespace zezavedi::analytics
