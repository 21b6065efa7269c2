/*
 * Stores texts in a vector in the order added, with a hash map from each key to its index, so
 * lookups by key do not scan. `AddJsonData` fills both together, and
 * `FormatKeysReferencingAnotherKey` then rewrites texts in place. A dictionary that serves as
 * fallback should be resolved first, because its texts are copied as they stand.
 */
#include "localization/LocalizationDictionary.h"

#include <algorithm>

#include "core/util/text/StringExtensions.h"
#include "engine/base/Log.h"

namespace zezavedi {
namespace {

constexpr std::string_view Marker = "@@";

/// Each shortest run from a marker to the next within one line, markers included.
std::vector<std::string_view> ReferencesIn(std::string_view text) {
    std::vector<std::string_view> references;
    std::size_t start = 0;
    while ((start = text.find(Marker, start)) != std::string_view::npos) {
        const std::size_t end = text.find(Marker, start + Marker.size());
        // Without a second marker `end` is `npos`, which is never smaller, so an open marker is no
        // reference. If one line ends in an unclosed `@@x` and the next holds `@@a@@`, only
        // `@@a@@` is found.
        if (end < text.find('\n', start)) {
            references.push_back(text.substr(start, end + Marker.size() - start));
            // Going on behind the closing marker keeps it from opening another reference.
            start = end + Marker.size();
        } else {
            ++start;
        }
    }
    return references;
}

}  // namespace

// The pointer leads into `_data`, so adding keys or `Clear` can invalidate it.
const std::string* LocalizationDictionary::TryGetValue(std::string_view key) const {
    const auto found = _positions.find(key);
    return found == _positions.end() ? nullptr : &_data[found->second].second;
}

std::optional<std::string> LocalizationDictionary::TryGetKey(std::string_view value) const {
    const auto found = std::ranges::find(_data, value, &StringStringDictionary::value_type::second);
    return found == _data.end() ? std::nullopt : std::optional(found->first);
}

void LocalizationDictionary::Clear() {
    _data.clear();
    _positions.clear();
}

// The current size is the index that the new pair is about to get, so the map entry is made before
// the pair is appended. A repeated key takes the later text but keeps its first position.
void LocalizationDictionary::AddJsonData(const StringStringDictionary& jsonData) {
    for (const auto& [key, text] : jsonData) {
        if (const auto [position, isNew] = _positions.try_emplace(key, _data.size()); isNew) {
            _data.emplace_back(key, text);
        } else {
            Log::Info("Dictionary already contains key:{}. Value for this key will be overwritten.", key);
            _data[position->second].second = text;
        }
    }
}

// One pass is enough: resolving adds no key, so a reference that fails once would fail again.
void LocalizationDictionary::FormatKeysReferencingAnotherKey(
    const LocalizationDictionary* englishDictionaryFallback) {
    // Texts change during the loop: a reference to an earlier key copies its resolved text, one to
    // a later key its raw text.
    for (auto& [key, text] : _data) {
        if (std::optional<std::string> resolved = Resolved(text, englishDictionaryFallback)) {
            text = std::move(*resolved);
        }
    }
}

// All or nothing: one unknown reference leaves the whole text as it was. A text without references
// also gives no result.
std::optional<std::string> LocalizationDictionary::Resolved(std::string_view text,
                                                            const LocalizationDictionary* fallback) const {
    std::optional<std::string> resolved;
    for (const std::string_view reference : ReferencesIn(text)) {
        const std::string key = ReplaceAll(reference, Marker, "");
        const std::string* value = TryGetValue(key);
        if (!value && fallback) {
            value = fallback->TryGetValue(key);
        }
        if (!value) {
            return std::nullopt;
        }
        resolved = ReplaceAll(resolved ? *resolved : text, reference, *value);
    }
    return resolved;
}

void LocalizationDictionary::Validate(const LocalizationDictionary& englishDictionary) const {
    bool complete = true;
    for (const auto& [key, text] : englishDictionary._data) {
        if (!TryGetValue(key)) {
            Log::Info("Key <b><color=#FFFC00>{}</color></b> not found in <b>{}</b> ", key,
                      EnumName(language));
            complete = false;
        }
    }
    if (complete) {
        Log::Info("Every key present in English dictionary is present in <b>{}</b> ", EnumName(language));
    }
}

}  // namespace zezavedi
