// One field of an event. It remembers whether it was set, and only what is set is sent.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zezavedi::analytics::corvanta {

enum class Presence { Optional, Required };

class AField {
public:
    bool IsSet() const { return _isSet; }

    /// Warns of what the service would not expect. The field is sent all the same.
    virtual void Validate() const;
    /// The quoted name, a colon and the value.
    void AppendTo(std::string& json) const;

protected:
    AField(std::string_view jsonName, std::string_view name, Presence presence)
        : _jsonName(jsonName), _name(name), _presence(presence) {}
    ~AField() = default;

    std::string_view Name() const { return _name; }
    bool IsRequired() const { return _presence == Presence::Required; }
    void MarkSet();

private:
    virtual void AppendValue(std::string& json) const = 0;

    std::string_view _jsonName;
    std::string_view _name;
    Presence _presence;
    bool _isSet = false;
};

/// For `int`, `std::int64_t`, `double` and `bool`.
template <class T>
class Field final : public AField {
public:
    Field(std::string_view jsonName, std::string_view name, Presence presence = Presence::Optional)
        : AField(jsonName, name, presence) {}

    T Get() const { return _value; }
    void Set(T value) {
        MarkSet();
        _value = value;
    }

private:
    void AppendValue(std::string& json) const override;

    T _value{};
};

class StringField final : public AField {
public:
    /// The length counts UTF-16 code units.
    StringField(std::string_view jsonName, std::string_view name, Presence presence = Presence::Optional,
                std::optional<std::size_t> maxLength = {})
        : AField(jsonName, name, presence), _maxLength(maxLength) {}

    const std::string& Get() const { return _value; }
    /// An absent or empty text changes nothing, and is an error for a required field.
    void Set(std::optional<std::string> value);

    void Validate() const override;

private:
    void AppendValue(std::string& json) const override;

    std::optional<std::size_t> _maxLength;
    std::string _value;
};

}  // namespace zezavedi::analytics::corvanta
