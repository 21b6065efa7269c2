// The text of a record, parsed into a flat list of nodes: each array or object is followed by its contents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zezavedi {

/// The member names that are never fields.
namespace ReservedName {

inline constexpr std::string_view Ref = "$ref";
inline constexpr std::string_view Id = "$id";
inline constexpr std::string_view Type = "$type";
inline constexpr std::string_view Version = "$version";
inline constexpr std::string_view Content = "$content";

constexpr bool Includes(std::string_view name) {
    return name.starts_with('$') &&
           (name == Ref || name == Id || name == Type || name == Version || name == Content);
}

}  // namespace ReservedName

/// The characters that are written as a backslash and a letter, and those letters in the same order.
inline constexpr std::string_view EscapedCharacters{"\"\\\0\a\b\t\n\f\r", 9};
inline constexpr std::string_view EscapeLetters = "\"\\0abtnfr";

enum class NodeKind : std::uint8_t { Null, Bool, Integer, Float, String, Array, Object };

struct RecordNode {
    class Iterator {
    public:
        explicit Iterator(const RecordNode* node) : _node(node) {}
        const RecordNode& operator*() const { return *_node; }
        void operator++() { _node += _node->Extent; }
        bool operator==(const Iterator&) const = default;

    private:
        const RecordNode* _node;
    };

    /// The elements or members.
    Iterator begin() const { return Iterator(this + 1); }
    Iterator end() const { return Iterator(this + Extent); }
    const RecordNode* Member(std::string_view name) const;

    NodeKind Kind = NodeKind::Null;
    /// Whether the name of a member starts with a dollar sign.
    bool MayHaveReservedNames = false;
    /// The number of nodes: this one and all that it contains.
    std::size_t Extent = 1;
    /// Of a member of an object.
    std::string_view Name;
    /// A string's characters; of anything else, the text as it was written.
    std::string_view Text;
};

class RecordDocument {
public:
    /// Remote text is parsed too, so the depth of the recursion must not be its choice.
    static constexpr int MaxDepth = 256;

    /// Throws `RecordError`. The nodes refer to `text`, which must outlive them.
    explicit RecordDocument(std::string_view text);
    RecordDocument(const RecordDocument&) = delete;
    RecordDocument& operator=(const RecordDocument&) = delete;

    const RecordNode& Root() const { return _nodes.front(); }

private:
    void ParseValue(std::string_view name, int depth);
    void ParseElements(int depth);
    bool ParseMembers(int depth);
    NodeKind ParseWord();
    std::string_view ParseString();
    void ParseEscape();
    char32_t ParseCodeUnit();

    /// Skips white space and comments, and gives the next character, or zero at the end.
    char Peek();
    void SkipComment();
    bool Accept(char symbol);
    void Expect(char symbol);
    [[noreturn]] void Fail(std::string_view problem) const;

    std::size_t _length;
    std::string_view _rest;
    std::vector<RecordNode> _nodes;
    /// The strings that had escapes. It never moves, since it has room for the whole text.
    std::string _unescaped;
};

}  // namespace zezavedi
