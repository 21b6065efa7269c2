// A look at a value of any type, for whatever prints one. It owns nothing, and never shows a secret.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/description/Description.h"

namespace zezavedi {

/// It sees through optional, shared and boxed values to what they hold.
class ValueView {
public:
    ValueView(const TypeInfo& type, const void* address);

    template <class T>
    static ValueView Of(const T& value) {
        return {TypeOf<T>(), &value};
    }

    const TypeInfo& Type() const { return *_type; }
    bool IsNull() const { return _address == nullptr; }
    /// A number, a truth value, a member of an enumeration, a text or a time: something without parts.
    bool IsScalar() const;
    /// A list, a collection or a dictionary.
    bool IsSequence() const;

    /// Null unless the value is a `T`.
    template <class T>
    const T* As() const {
        return *_type == TypeOf<T>() ? static_cast<const T*>(_address) : nullptr;
    }

    /// The fields of a record with their names; nothing for any other value.
    std::vector<std::pair<std::string_view, ValueView>> Fields() const;
    /// Visits the elements of a sequence, each with its key, which is null unless this is a dictionary.
    void ForEachElement(FunctionRef<const ValueView&, const ValueView&> visit) const;

    /// Empty for null, "True" or "False", a number, a member's name, "[a, b]" for a sequence, and for a
    /// record its own text or else its name.
    std::string ToString() const;

private:
    const TypeInfo* _type;
    const void* _address;
};

}  // namespace zezavedi
