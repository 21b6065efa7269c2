// Fills values from the nodes of one parsed text.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/description/TypeInfo.h"
#include "core/storage/RecordDocument.h"

namespace zezavedi {

class RecordReader {
public:
    enum class Source { Record, Asset };

    RecordReader(const RecordDocument& document, Source source);

    /// Throws `RecordError`, and may then have changed a part of the value.
    void Read(const RecordNode& node, const TypeInfo& type, void* value);
    /// After a failure, the member at fault, such as "Units[2].Id".
    std::string Path() const;

private:
    /// An object's reserved members.
    struct Envelope {
        const RecordNode* Ref = nullptr;
        const RecordNode* Id = nullptr;
        const RecordNode* Type = nullptr;
        /// The wrapped value, or else the node itself.
        const RecordNode* Content = nullptr;
    };

    /// A value that has an "$id".
    struct Definition {
        const RecordNode* Content = nullptr;
        const TypeInfo* Type = nullptr;
        std::shared_ptr<void> Instance;
    };

    struct Step {
        std::string_view Name;
        std::optional<std::size_t> Index;
    };

    static Envelope Open(const RecordNode& node);

    void ReadOpened(const Envelope& envelope, const TypeInfo& type, void* value);
    void ReadHeld(const Envelope& envelope, const TypeInfo& type, void* holder);
    void ReadBoxed(const Envelope& envelope, const TypeInfo& type, void* box);
    const Definition& Resolve(const RecordNode& ref, const TypeInfo& type) const;
    void ReadCopy(const RecordNode& original, const TypeInfo& type, void* value);

    void ReadContent(const RecordNode& node, const TypeInfo& type, void* value);
    void ReadFields(const RecordNode& node, const TypeInfo& type, void* record);
    void ReadElements(const RecordNode& node, const TypeInfo& type, void* container);
    void ReadEntries(const RecordNode& node, const TypeInfo& type, void* dictionary);
    void ReadAt(const Step& step, const RecordNode& node, const TypeInfo& type, void* value);

    Source _source;
    /// How much more text may be read again for references that become copies.
    std::size_t _copyAllowance;
    std::map<std::string_view, Definition> _definitions;
    std::vector<Step> _path;
};

}  // namespace zezavedi
