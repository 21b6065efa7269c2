// The texts of one language, by key, in the order in which they were added.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "localization/Language.h"

namespace zezavedi {

/// Pairs of key and text.
using StringStringDictionary = std::vector<std::pair<std::string, std::string>>;

class LocalizationDictionary {
public:
    LocalizationDictionary() = default;
    explicit LocalizationDictionary(Language language) : language(language) {}

    /// Null when the key is absent. It allocates nothing.
    const std::string* TryGetValue(std::string_view key) const;
    /// The first key whose text is exactly this.
    std::optional<std::string> TryGetKey(std::string_view value) const;

    const StringStringDictionary& GetData() const { return _data; }
    std::size_t GetKeyCount() const { return _data.size(); }
    void Clear();

    void AddJsonData(const StringStringDictionary& jsonData);
    /// Replaces each `@@key@@` by that key's text, from this dictionary or else the English one. What is
    /// copied in is not looked at again, so references that form a circle end.
    void FormatKeysReferencingAnotherKey(const LocalizationDictionary* englishDictionaryFallback);
    /// Logs the English keys that this dictionary lacks.
    void Validate(const LocalizationDictionary& englishDictionary) const;

    Language language = Language::English;

private:
    /// Lets a view be looked up without a copy.
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::optional<std::string> Resolved(std::string_view text, const LocalizationDictionary* fallback) const;

    StringStringDictionary _data;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> _positions;
};

}  // namespace zezavedi
