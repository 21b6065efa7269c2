/*
 * Tracks whether a field was set, warns about doubtful values and writes the field as a JSON
 * member. Numbers and flags share one template, while texts have their own rules for empty and
 * overlong values.
 */
#include "analytics/vantor/events/Field.h"

#include <nlohmann/json.hpp>

#include "analytics/vantor/support/VantorJson.h"
#include "analytics/vantor/support/VantorLogger.h"
#include "core/util/text/Unicode.h"

namespace zezavedi::analytics::corvanta {

void AField::Validate() const {
    if (IsRequired() && !_isSet) {
        VantorLogger::Warning("Field '{}' is required but wasn't set", _name);
    }
}

// Adds no comma and does not ask whether the field is set; both are up to the caller.
void AField::AppendTo(std::string& json) const {
    VantorJson::AppendString(json, _jsonName);
    json += ':';
    AppendValue(json);
}

void AField::MarkSet() {
    if (std::exchange(_isSet, true)) {
        VantorLogger::Warning("Field '{}' was already set, overwriting", _name);
    }
}

template <class T>
void Field<T>::AppendValue(std::string& json) const {
    VantorJson::Append(json, _value);
}

// The template's body is visible only in this file, so another type needs its own line here to
// link.
template class Field<int>;
template class Field<std::int64_t>;
template class Field<double>;
template class Field<bool>;

// A refused text leaves both the earlier value and the set mark as they were.
void StringField::Set(std::optional<std::string> value) {
    if (value && !value->empty()) {
        MarkSet();
        _value = std::move(*value);
    } else if (IsRequired()) {
        VantorLogger::Error(
            "Field '{}' is required, it cannot be set as {} values are omitted from transmission", Name(),
            value ? "empty string. Empty string" : "null. 'null'");
    }
}

void StringField::Validate() const {
    AField::Validate();
    // With a limit of 50, 50 units pass and 51 draw a warning; a character outside the basic plane
    // counts as two. Nothing is cut.
    if (_maxLength && Utf16Length(_value) > *_maxLength) {
        VantorLogger::Warning("Field '{}' is too big, maximum size is {}", Name(), *_maxLength);
    }
}

void StringField::AppendValue(std::string& json) const {
    VantorJson::AppendString(json, _value);
}

}  // namespace zezavedi::analytics::corvanta
