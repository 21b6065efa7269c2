/*
 * Turns a value known only by its TypeInfo and address into something that can be walked and
 * printed. The constructor unwraps holders and boxes, so the other methods meet only the innermost
 * value or null. Sequences print recursively, each element becoming a view that is asked for its
 * own text.
 */
#include "core/description/ValueView.h"

#include <fmt/format.h>

#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"

namespace zezavedi {
namespace {

std::string SequenceText(const ValueView& sequence) {
    std::vector<std::string> texts;
    sequence.ForEachElement([&texts](const ValueView& element, const ValueView& key) {
        // A dictionary entry prints as a pair, so a dictionary with the single entry a = 1 becomes
        // "[[a, 1]]".
        texts.push_back(key.IsNull() ? element.ToString()
                                     : fmt::format("[{}, {}]", key.ToString(), element.ToString()));
    });
    return fmt::format("[{}]", Join(texts, ", "));
}

}  // namespace

ValueView::ValueView(const TypeInfo& type, const void* address) : _type(&type), _address(address) {
    if (address == nullptr) {
        return;
    }
    // Recursion unwraps nested holders: an optional shared pointer to a number ends at the number.
    // An empty optional becomes a null view that has the element's type.
    if (type.Held) {
        *this = ValueView(type.Element(), type.Held(address));
    } else if (type.Kind == TypeKind::Boxed) {
        const Alternative* held = HeldAlternative(type, address);
        *this = held ? ValueView(held->Type(), held->Get(address)) : ValueView(type, nullptr);
    }
}

bool ValueView::IsScalar() const {
    // Opaque values are left out because nothing is known about their content.
    return !IsNull() && !IsSequence() && _type->Kind != TypeKind::Record && _type->Kind != TypeKind::Opaque;
}

bool ValueView::IsSequence() const {
    return !IsNull() && _type->ForEach != nullptr;
}

std::vector<std::pair<std::string_view, ValueView>> ValueView::Fields() const {
    std::vector<std::pair<std::string_view, ValueView>> fields;
    if (!IsNull()) {
        for (const FieldInfo& field : _type->Fields) {
            fields.emplace_back(field.Name, ValueView(field.Type(), field.In(_address)));
        }
    }
    return fields;
}

void ValueView::ForEachElement(FunctionRef<const ValueView&, const ValueView&> visit) const {
    if (IsSequence()) {
        _type->ForEach(_address, [&](const void* element, const void* key) {
            // A view needs some type even when it is null, so without a key the container's own
            // type stands in.
            visit(ValueView(_type->Element(), element), ValueView(key ? _type->Key() : *_type, key));
        });
    }
}

std::string ValueView::ToString() const {
    if (IsNull()) {
        return {};
    }
    // Comes before the switch so that a type's own text wins. This is also what makes a Secret
    // print its mask.
    if (_type->OwnText) {
        return _type->OwnText(_address);
    }
    switch (_type->Kind) {
        case TypeKind::Bool: return BoolText(*static_cast<const bool*>(_address));
        case TypeKind::Integer: return IntegerText(*_type, _address);
        case TypeKind::Enum: return EnumText(*_type, LoadInteger(*_type, _address), ", ");
        case TypeKind::Float: return NumberText(*static_cast<const float*>(_address));
        case TypeKind::Double: return NumberText(*static_cast<const double*>(_address));
        // The braces build a string of this one character.
        case TypeKind::Character: return {*static_cast<const char*>(_address)};
        case TypeKind::String: return *static_cast<const std::string*>(_address);
        // Reached by sequences, and by records and other kinds without their own text, which print
        // their full name.
        default: return IsSequence() ? SequenceText(*this) : std::string(_type->FullName);
    }
}

}  // namespace zezavedi
