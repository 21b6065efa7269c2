// Values to the text of a record.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <unicode/utf16.h>

#include "core/storage/RecordCodec.h"
#include "core/storage/RecordDocument.h"
#include "core/storage/TypeTags.h"
#include "core/util/Decimal.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/Unicode.h"
#include "core/util/time/DateTime.h"

namespace zezavedi {
namespace {

using detail::At;

/// A level of a value takes up to three of its text, and whatever is written must be readable.
constexpr int MaxDepth = RecordDocument::MaxDepth / 3;
constexpr std::size_t IndentWidth = 4;

// Decides both which values go through TextOf and which keys may become names. Integers are not
// among them, so a dictionary with integer keys is written as an array of entries.
bool IsWrittenAsString(TypeKind kind) {
    switch (kind) {
        case TypeKind::Enum:
        case TypeKind::Character:
        case TypeKind::String:
        case TypeKind::Secret:
        case TypeKind::DateTime:
        case TypeKind::DateTimeOffset:
        case TypeKind::TimeSpan:
        case TypeKind::Guid: return true;
        default: return false;
    }
}

/// As the name of a member, a key such as "$type" would make the record unreadable.
bool KeysCanBeNames(const TypeInfo& type, const void* dictionary) {
    // One reserved key is enough to send the whole dictionary to the array form, where keys are
    // ordinary values and ReadEntries does not skip them.
    bool anyIsReserved = false;
    if (type.Key().Kind == TypeKind::String) {
        type.ForEach(dictionary, [&](const void*, const void* key) {
            anyIsReserved |= ReservedName::Includes(At<std::string>(key));
        });
    }
    return IsWrittenAsString(type.Key().Kind) && !anyIsReserved;
}

/// Whether values of the type count in the numbering of instances.
bool HasIdentity(const TypeInfo& type) {
    return type.ForEach != nullptr || (type.Kind == TypeKind::Record && !IsPair(type));
}

// Goes through the float's own digits: converting 0.1f directly would give 0.10000000149011612.
// The largest floats, infinities and NaN fail the comparison and are converted directly.
double Widen(float value) {
    const bool isRounded = std::abs(value) < std::numeric_limits<float>::max();
    return isRounded ? ParseDouble(NumberText(value)).value() : value;
}

// Serves a single Run, which moves the text out. Instances are recognised by address, so the value
// must not change between the two passes.
class Writer {
public:
    explicit Writer(RecordLayout layout) : _layout(layout) {}

    std::string Run(const TypeInfo& type, const void* value) {
        Write(type, value);
        // That an instance needs its "$id" shows only at its second occurrence, so such a value is written
        // twice.
        if (std::any_of(_instances.begin(), _instances.end(),
                        [](const auto& entry) { return entry.second.IsRepeated; })) {
            // The count and the numbers start again, so the second pass assigns the same numbers
            // as the first. IsRepeated is kept, and with it the first occurrence now gets its
            // "$id".
            _text.clear();
            _instanceCount = 0;
            for (auto& entry : _instances) {
                entry.second.Number.reset();
            }
            Write(type, value);
        }
        return std::move(_text);
    }

private:
    struct Instance {
        // Set once the instance has been met in the current pass.
        std::optional<int> Number;
        bool IsRepeated = false;
    };

    void Write(const TypeInfo& type, const void* value) {
        // Empty optionals, shared pointers and boxes all arrive here as a null pointer.
        if (value == nullptr) {
            _text += "null";
            return;
        }
        switch (type.Kind) {
            case TypeKind::Opaque:
                throw RecordError(fmt::format("Cannot write a value of type '{}'", type.FullName));
            case TypeKind::Bool: _text += At<bool>(value) ? "true" : "false"; return;
            case TypeKind::Integer: _text += IntegerText(type, value); return;
            case TypeKind::Float: return WriteNumber(Widen(At<float>(value)));
            case TypeKind::Double: return WriteNumber(At<double>(value));
            case TypeKind::Decimal: return WriteNumber(At<Decimal>(value).ToDouble());
            case TypeKind::String: return WriteString(At<std::string>(value));
            case TypeKind::Optional: return Write(type.Element(), type.Held(value));
            case TypeKind::Shared: return WriteShared(type.Element(), type.Held(value));
            case TypeKind::Boxed: return WriteBoxed(type, value);
            default:
                return IsWrittenAsString(type.Kind) ? WriteString(TextOf(type, value))
                                                    : WriteComposite(type, value);
        }
    }

    // Gives the text for values and for the names of dictionary entries alike, so a key is spelled
    // as it would be as a value. Flags with no bit set give an empty text.
    std::string TextOf(const TypeInfo& type, const void* value) const {
        switch (type.Kind) {
            case TypeKind::Enum: {
                const std::int64_t number = LoadInteger(type, value);
                return type.IsFlags && number == 0 ? "" : EnumText(type, number, ",");
            }
            case TypeKind::Character: return {At<char>(value)};
            case TypeKind::String: return At<std::string>(value);
            case TypeKind::DateTime: return At<DateTime>(value).ToIsoString();
            default:
                if (type.Kind == TypeKind::Secret && _layout == RecordLayout::Compact) {
                    throw RecordError("Cannot write a secret");
                }
                return type.OwnText(value);
        }
    }

    void WriteNumber(double value) {
        const std::string digits = NumberText(value);
        _text += digits;
        // Keeps a whole number recognisable as a floating-point one: 5 becomes "5.0", which the
        // parser classes as Float, not Integer. Infinities and NaN must stay bare words to match
        // its keywords.
        if (std::isfinite(value) && digits.find_first_of(".E") == std::string::npos) {
            _text += ".0";
        }
    }

    void WriteString(std::string_view text) {
        const auto isPlain = [](char symbol) {
            // The cast makes bytes from 0x80 up negative, so the parts of a multi-byte character
            // are not plain and go to WriteCharacter as one code point.
            return static_cast<signed char>(symbol) >= ' ' && symbol != '"' && symbol != '\\';
        };
        _text += '"';
        while (!text.empty()) {
            const std::string_view plain(text.begin(), std::find_if_not(text.begin(), text.end(), isPlain));
            _text += plain;
            text.remove_prefix(plain.size());
            if (!text.empty()) {
                WriteCharacter(TakeCodePoint(text));
            }
        }
        _text += '"';
    }

    void WriteCharacter(char32_t character) {
        if (character < 0x80) {
            // An ASCII character without a letter in the table, such as 0x01, is written as it is,
            // and ParseString takes it back unchanged.
            const std::size_t index = EscapedCharacters.find(static_cast<char>(character));
            _text += index == std::string_view::npos ? std::string{static_cast<char>(character)}
                                                     : std::string{'\\', EscapeLetters[index]};
        } else if (U_IS_BMP(character)) {
            fmt::format_to(std::back_inserter(_text), "\\u{:04x}", static_cast<unsigned>(character));
        } else {
            WriteCharacter(U16_LEAD(character));
            WriteCharacter(U16_TRAIL(character));
        }
    }

    /// A name keeps its bytes, but for the two that would end it.
    void WriteName(std::string_view name) {
        Separate();
        _text += '"';
        for (const char symbol : name) {
            if (symbol == '"' || symbol == '\\') {
                _text += '\\';
            }
            _text += symbol;
        }
        _text += "\":";
    }

    // Needs an open bracket in _text. The last character is enough to tell a first item from a
    // later one, because a finished value never ends in an opening bracket; even a string ends in
    // its quote.
    void Separate() {
        if (_text.back() != '{' && _text.back() != '[') {
            _text += ',';
        }
    }

    void WriteComposite(const TypeInfo& type, const void* value) {
        if (++_depth > MaxDepth) {
            throw RecordError("Nesting too deep");
        }
        // Counted before the contents are written, so numbers follow the order in which values
        // begin, and the outermost value takes 0. Unshared values count too, which leaves gaps
        // between the ids that appear in the text.
        _instanceCount += HasIdentity(type) ? 1 : 0;
        if (type.Kind == TypeKind::Record) {
            WriteFields(type, value);
        } else if (type.Kind == TypeKind::Dictionary && KeysCanBeNames(type, value)) {
            WriteEntries(type, value);
        } else {
            WriteElements(type, value);
        }
        --_depth;
    }

    void WriteFields(const TypeInfo& type, const void* record) {
        _text += '{';
        for (const FieldInfo& field : type.Fields) {
            WriteName(field.Name);
            Write(field.Type(), field.In(record));
        }
        _text += '}';
    }

    void WriteEntries(const TypeInfo& type, const void* dictionary) {
        _text += '{';
        // The callback gets the value first and the key second.
        type.ForEach(dictionary, [&](const void* value, const void* key) {
            WriteName(TextOf(type.Key(), key));
            Write(type.Element(), value);
        });
        _text += '}';
    }

    void WriteElements(const TypeInfo& type, const void* container) {
        _text += '[';
        type.ForEach(container, [&](const void* element, const void* key) {
            Separate();
            // Only dictionaries pass a key. Their entries become objects such as
            // {"Key":1,"Value":"a"}, the form that ReadEntries looks for in an array.
            if (key == nullptr) {
                return Write(type.Element(), element);
            }
            _text += '{';
            WriteName("Key");
            Write(type.Key(), key);
            WriteName("Value");
            Write(type.Element(), element);
            _text += '}';
        });
        // The text can end in '[' only if there were no entries. An empty dictionary is thus "{}"
        // whatever the type of its keys.
        if (type.Kind == TypeKind::Dictionary && _text.back() == '[') {
            _text.back() = '{';
            _text += '}';
        } else {
            _text += ']';
        }
    }

    void WriteBoxed(const TypeInfo& type, const void* box) {
        const Alternative* held = HeldAlternative(type, box);
        if (held == nullptr) {
            return Write(type, nullptr);
        }
        const TypeInfo& actual = held->Type();
        const std::size_t start = _text.size();
        Write(actual, held->Get(box));
        // A null stays without a tag, so that reading it empties the box.
        if (std::string_view(_text).substr(start) != "null") {
            AddLastMember(start, ReservedName::Type, TagOf(actual));
        }
    }

    void WriteShared(const TypeInfo& type, const void* value) {
        // Shared scalars and pairs are written out in full at each occurrence and never get an id.
        if (value == nullptr || !HasIdentity(type)) {
            return Write(type, value);
        }
        const std::size_t start = _text.size();
        // The type is part of the key because an object and its first member can have the same
        // address. The reference stays valid while nested values add entries, as the nodes of a
        // map do not move.
        Instance& instance = _instances[{value, &type}];
        if (instance.Number) {
            instance.IsRepeated = true;
            _text += "{}";
            return AddLastMember(start, ReservedName::Ref, std::to_string(*instance.Number));
        }
        // Set before the contents are written, so an instance that contains itself meets its own
        // number and becomes a "$ref" instead of recursing without end. If a record at the root
        // holds the same record in A and B, the text is {"A":{"X":1,"$id":"1"},"B":{"$ref":"1"}}.
        instance.Number = _instanceCount;
        Write(type, value);
        if (instance.IsRepeated) {
            AddLastMember(start, ReservedName::Id, std::to_string(*instance.Number));
        }
    }

    /// Adds to the value written from `start` on, which is wrapped first if it is not an object.
    void AddLastMember(std::size_t start, std::string_view name, std::string_view text) {
        // An object is reopened by dropping its last brace, so a value that has both an id and a
        // tag still gets a single wrapper. For "{}" this leaves "{", after which Separate adds no
        // comma. A list becomes {"$content":[1,2],"$type":...}.
        if (_text[start] == '{') {
            _text.pop_back();
        } else {
            _text.insert(start, R"({"$content":)");
        }
        WriteName(name);
        WriteString(text);
        _text += '}';
    }

    RecordLayout _layout;
    std::string _text;
    int _depth = 0;
    int _instanceCount = 0;
    std::map<std::pair<const void*, const TypeInfo*>, Instance> _instances;
};

// Works only on the writer's own output: it relies on closed strings and balanced brackets, and
// does not check for either.
std::string Indent(std::string_view compact) {
    std::string text;
    std::size_t level = 0;
    const auto breakLine = [&] { text.append("\n").append(level * IndentWidth, ' '); };
    for (std::size_t index = 0; index < compact.size(); ++index) {
        const char symbol = compact[index];
        const std::string_view pair = compact.substr(index, 2);
        if (symbol == '"') {
            const std::size_t start = index;
            // Strings are copied whole, so brackets and commas in them do not break lines. A
            // backslash skips the next character too, which keeps an escaped quote from ending the
            // string.
            for (++index; compact[index] != '"'; index += compact[index] == '\\' ? 2 : 1) {
            }
            // The loop stops on the closing quote, which is copied here; the outer loop then moves
            // past it.
            text += compact.substr(start, index + 1 - start);
        } else if (pair == "{}" || pair == "[]") {
            text += pair;
            ++index;
        } else if (symbol == '{' || symbol == '[' || symbol == ',') {
            level += symbol == ',' ? 0 : 1;
            text += symbol;
            breakLine();
        } else if (symbol == '}' || symbol == ']') {
            // Lowered before the line break, so that the closing bracket lines up with the line
            // that opened it.
            --level;
            breakLine();
            text += symbol;
        } else {
            text += symbol == ':' ? ": " : std::string{symbol};
        }
    }
    return text;
}

}  // namespace

std::string WriteRecord(const TypeInfo& type, const void* value, RecordLayout layout) {
    std::string text = Writer(layout).Run(type, value);
    // A local inside a conditional expression is not moved by itself; without the explicit move
    // the compact text would be copied.
    return layout == RecordLayout::Indented ? Indent(text) : std::move(text);
}

}  // namespace zezavedi
