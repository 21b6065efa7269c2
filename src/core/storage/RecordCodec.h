// The text of a stored record: a dialect of JSON with its own escapes, number forms and type tags. Records
// written by one build are read by the next, so not a byte of it may change. Safe from any thread.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/description/Description.h"

namespace zezavedi {

/// A value that cannot be written, or a text that cannot be read.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RecordLayout { Compact, Indented };

/// A `Secret` is never written: the indented layout, which is for people, masks it, and the compact one
/// throws.
std::string WriteRecord(const TypeInfo& type, const void* value, RecordLayout layout = RecordLayout::Compact);

/// Reads over what `value` holds: members that the text lacks keep their values. `null` empties an optional
/// value, a text and a collection, and is an error for anything else.
void ReadRecord(std::string_view text, const TypeInfo& type, void* value);

/// Reads the strict JSON text of an asset over what `value` holds. Unlike a record it replaces lists and
/// dictionaries, and takes no fraction for an integer. The error names the file and the member.
void ReadAsset(std::string_view text, std::string_view fileName, const TypeInfo& type, void* value);

template <class T>
T ReadAsset(std::string_view text, std::string_view fileName) {
    T value{};
    ReadAsset(text, fileName, TypeOf<T>(), &value);
    return value;
}

}  // namespace zezavedi
