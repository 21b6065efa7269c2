/*
 * Fills values by walking the nodes and their type descriptions together. A value passes from Read
 * through Open, which gathers the reserved members, to ReadOpened, which peels off holders and
 * boxes until ReadContent can fill a record, a container or a scalar; nested values come back to
 * Read through ReadAt. The definitions met so far, the path and the copy allowance live in the
 * reader for the whole text, so a reader belongs to one document. A reference finds only a value
 * whose reading has already begun.
 */
#include "core/storage/RecordReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/storage/RecordCodec.h"
#include "core/storage/ScalarReading.h"
#include "core/storage/TypeTags.h"

namespace zezavedi {
namespace {

/// References to references would otherwise let a short text fill the memory.
constexpr std::size_t MaxCopiesOfText = 16;

/// Types that are only printed, such as a list of what cannot be made empty, lack the operations that fill
/// them.
template <class Operation>
Operation Supported(Operation operation, const TypeInfo& type) {
    if (operation == nullptr) {
        throw RecordError(fmt::format("Cannot read a value of type '{}'", TagOf(type)));
    }
    return operation;
}

/// How well a type suits a value without a tag: 0 for not at all. Numbers are naturally 64 bits wide.
int Suitability(NodeKind node, const TypeInfo& type) {
    // An integer node ranks a 64-bit integer at 4, a narrower one at 3, a double at 2 and a float
    // at 1; with a fraction or an exponent only the last two remain. Records, enums and dates
    // score 0, so in a box they need a tag.
    const bool isNumber = node == NodeKind::Integer || node == NodeKind::Float;
    switch (type.Kind) {
        case TypeKind::Bool: return node == NodeKind::Bool;
        case TypeKind::Integer: return node != NodeKind::Integer ? 0 : type.Bytes == 8 ? 4 : 3;
        case TypeKind::Double: return isNumber ? 2 : 0;
        case TypeKind::Float: return isNumber;
        case TypeKind::String: return node == NodeKind::String;
        case TypeKind::List:
        case TypeKind::Collection: return node == NodeKind::Array;
        case TypeKind::Dictionary: return node == NodeKind::Object;
        default: return 0;
    }
}

// A tag can only choose among the alternatives that the box itself lists; it cannot bring in
// another type.
const Alternative& TaggedAlternative(std::string_view tag, const TypeInfo& box) {
    for (const Alternative& alternative : box.Alternatives) {
        if (TagNames(tag, alternative.Type())) {
            return alternative;
        }
    }
    throw RecordError(fmt::format("Type {} is not allowed here", tag));
}

const Alternative& NaturalAlternative(const RecordNode& node, const TypeInfo& box) {
    const auto suitability = [&node](const Alternative& alternative) {
        return Suitability(node.Kind, alternative.Type());
    };
    // Of equally suitable alternatives the first wins, so the order of the list matters, for
    // instance between two types of list.
    const auto best = std::max_element(
        box.Alternatives.begin(), box.Alternatives.end(),
        [&](const Alternative& a, const Alternative& b) { return suitability(a) < suitability(b); });
    if (suitability(*best) == 0) {
        ThrowUnexpected(node, "a value with its type");
    }
    return *best;
}

}  // namespace

// A root of 1,000 characters allows 16,000 characters to be read again through references.
RecordReader::RecordReader(const RecordDocument& document, Source source)
    : _source(source), _copyAllowance(document.Root().Text.size() * MaxCopiesOfText) {}

void RecordReader::Read(const RecordNode& node, const TypeInfo& type, void* value) {
    ReadOpened(Open(node), type, value);
}

// The steps "Units", 2 and "Id" give "Units[2].Id". They are still there after a failure because
// ReadAt removes its step only on success.
std::string RecordReader::Path() const {
    std::string path;
    for (const Step& step : _path) {
        path += step.Index ? fmt::format("[{}]", *step.Index)
                           : fmt::format("{}{}", path.empty() ? "" : ".", step.Name);
    }
    return path;
}

RecordReader::Envelope RecordReader::Open(const RecordNode& node) {
    Envelope envelope{.Content = &node};
    if (!node.MayHaveReservedNames) {
        return envelope;
    }
    const auto text = [](const RecordNode& member) {
        if (member.Kind != NodeKind::String) {
            ThrowUnexpected(member, fmt::format("a text as {}", member.Name));
        }
        return &member;
    };
    // All members are looked at before any content is read, so the reserved ones may stand
    // anywhere; the writer puts them last. If one occurs twice, the later counts.
    for (const RecordNode& member : node) {
        if (member.Name == ReservedName::Content) {
            envelope.Content = &member;
        } else if (member.Name == ReservedName::Type) {
            envelope.Type = text(member);
        } else if (member.Name == ReservedName::Id) {
            envelope.Id = text(member);
        } else if (member.Name == ReservedName::Ref) {
            envelope.Ref = text(member);
        }
    }
    return envelope;
}

void RecordReader::ReadOpened(const Envelope& envelope, const TypeInfo& type, void* value) {
    // This also covers a null wrapped as "$content". Types without Clear go on, and the readers of
    // their content deal with the null.
    if (envelope.Content->Kind == NodeKind::Null && type.Clear) {
        return type.Clear(value);
    }
    // Holders and boxes come before the check of the tag, because the tag names what is inside
    // them. Both come back here with the same envelope and the inner type.
    if (type.Held) {
        return ReadHeld(envelope, type, value);
    }
    if (type.Kind == TypeKind::Boxed) {
        return ReadBoxed(envelope, type, value);
    }
    if (envelope.Type && !TagNames(envelope.Type->Text, type)) {
        throw RecordError(fmt::format("Type {} cannot be held by {}", envelope.Type->Text, TagOf(type)));
    }
    if (envelope.Ref) {
        return ReadCopy(*Resolve(*envelope.Ref, type).Content, type, value);
    }
    if (envelope.Id) {
        // Registered before the content is read, so that a reference inside can lead back to it.
        // An id keeps its first definition, which may be the one that ReadHeld stored with its
        // Instance.
        _definitions.try_emplace(envelope.Id->Text, Definition{envelope.Content, &type});
    }
    ReadContent(*envelope.Content, type, value);
}

void RecordReader::ReadHeld(const Envelope& envelope, const TypeInfo& type, void* holder) {
    if (type.Share && envelope.Ref) {
        // A definition without an Instance was a plain value. The code then goes on to ReadOpened,
        // which copies it into an instance of this holder's own.
        if (const Definition& definition = Resolve(*envelope.Ref, type.Element()); definition.Instance) {
            return type.Share(holder, definition.Instance);
        }
    }
    // Reading into an instance that others share would change them too, possibly while they are being read.
    constexpr long holderAndCopy = 2;
    // The holder and the pointer returned by Instance account for two owners; a count of 3 means
    // that someone else has the object.
    if (type.Share && type.Instance(holder).use_count() > holderAndCopy) {
        type.Clear(holder);
    }
    void* const value = Supported(type.Hold, type)(holder);
    if (type.Share && envelope.Id) {
        // Taken after Hold, so that later references share the very instance that is filled below.
        _definitions.try_emplace(envelope.Id->Text,
                                 Definition{envelope.Content, &type.Element(), type.Instance(holder)});
    }
    ReadOpened(envelope, type.Element(), value);
}

void RecordReader::ReadBoxed(const Envelope& envelope, const TypeInfo& type, void* box) {
    const Alternative& alternative = envelope.Type ? TaggedAlternative(envelope.Type->Text, type)
                                                   : NaturalAlternative(*envelope.Content, type);
    ReadOpened(envelope, alternative.Type(), alternative.Emplace(box));
}

const RecordReader::Definition& RecordReader::Resolve(const RecordNode& ref, const TypeInfo& type) const {
    const auto found = _definitions.find(ref.Text);
    // The type must match too: Instance is an untyped pointer, and Share would otherwise put it
    // into a holder of another type.
    if (found == _definitions.end() || *found->second.Type != type) {
        throw RecordError(fmt::format("No {} has the id {}", TagOf(type), ref.Text));
    }
    return found->second;
}

void RecordReader::ReadCopy(const RecordNode& original, const TypeInfo& type, void* value) {
    // Copies made inside a copy are charged again, so definitions that each refer twice to the one
    // before soon use up the allowance. With 1,600 left, a definition of 40 characters can be
    // copied 40 times.
    if (original.Text.size() > _copyAllowance) {
        throw RecordError("Too many references");
    }
    _copyAllowance -= original.Text.size();
    ReadContent(original, type, value);
}

void RecordReader::ReadContent(const RecordNode& node, const TypeInfo& type, void* value) {
    const bool isAsset = _source == Source::Asset;
    if (type.Kind == TypeKind::Collection || (isAsset && type.ForEach)) {
        type.Clear(value);
    }
    // In an asset both 3.0 and "3" are refused for an integer; in a record ReadScalar decides.
    if (isAsset && type.Kind == TypeKind::Integer && node.Kind != NodeKind::Integer) {
        ThrowUnexpected(node, "an integer");
    }
    switch (type.Kind) {
        case TypeKind::Record: return ReadFields(node, type, value);
        case TypeKind::List:
        case TypeKind::Collection: return ReadElements(node, type, value);
        case TypeKind::Dictionary: return ReadEntries(node, type, value);
        default: return ReadScalar(node, type, value);
    }
}

void RecordReader::ReadFields(const RecordNode& node, const TypeInfo& type, void* record) {
    if (node.Kind != NodeKind::Object) {
        ThrowUnexpected(node, "an object");
    }
    for (const RecordNode& member : node) {
        // Members without a matching field are skipped without an error.
        if (const FieldInfo* field = FindField(type, member.Name)) {
            ReadAt({member.Name}, member, field->Type(), field->Address(record));
        }
    }
}

void RecordReader::ReadElements(const RecordNode& node, const TypeInfo& type, void* container) {
    if (node.Kind != NodeKind::Array) {
        ThrowUnexpected(node, "an array");
    }
    std::size_t index = 0;
    for (const RecordNode& element : node) {
        // The operation is checked once per element, so an empty array is accepted even for a type
        // without Put.
        Supported(type.Put, type)(
            container, index, [&](void* value) { ReadAt({.Index = index}, element, type.Element(), value); });
        ++index;
    }
}

void RecordReader::ReadEntries(const RecordNode& node, const TypeInfo& type, void* dictionary) {
    if (node.Kind != NodeKind::Object && node.Kind != NodeKind::Array) {
        ThrowUnexpected(node, "an object");
    }
    const auto setEntry = [&](const Step& step, const RecordNode& keyNode, const RecordNode& valueNode) {
        Supported(type.SetEntry, type)(
            dictionary, [&](void* key) { ReadAt(step, keyNode, type.Key(), key); },
            [&](void* value) { ReadAt(step, valueNode, type.Element(), value); });
    };
    // The names of members are quoted even when the keys are numbers. Marking such a name as an
    // integer lets {"7": ...} pass the strict check that ReadContent makes for assets.
    const NodeKind nameKind = type.Key().Kind == TypeKind::Integer ? NodeKind::Integer : NodeKind::String;
    std::size_t index = 0;
    for (const RecordNode& entry : node) {
        // The writer uses the array form when keys cannot be names. An entry that is not an object
        // has no members and fails here as well.
        if (node.Kind == NodeKind::Array) {
            const RecordNode* key = entry.Member("Key");
            const RecordNode* value = entry.Member("Value");
            if (key == nullptr || value == nullptr) {
                throw RecordError("A dictionary entry needs a Key and a Value");
            }
            setEntry({.Index = index++}, *key, *value);
        } else if (!ReservedName::Includes(entry.Name)) {
            // The node made for the key is not part of the document's list. That works because its
            // Extent of 1 makes it empty to iterate.
            setEntry({entry.Name}, RecordNode{.Kind = nameKind, .Text = entry.Name}, entry);
        }
    }
}

void RecordReader::ReadAt(const Step& step, const RecordNode& node, const TypeInfo& type, void* value) {
    // The parser has limited the text's own depth, but a reference may lead back to what contains it.
    if (_path.size() > RecordDocument::MaxDepth) {
        throw RecordError("Nesting too deep");
    }
    _path.push_back(step);
    Read(node, type, value);
    _path.pop_back();
}

void ReadRecord(std::string_view text, const TypeInfo& type, void* value) {
    // Must outlive the reader, whose path and definitions point into it. Ids are thus known only
    // within one text.
    const RecordDocument document(text);
    RecordReader(document, RecordReader::Source::Record).Read(document.Root(), type, value);
}

}  // namespace zezavedi
