/*
 * Composes the .NET-style name of a type and compares a tag with it. A type's own FullName wins;
 * otherwise TagOf calls itself on the element types and builds the generic name around their tags.
 */
#include "core/storage/TypeTags.h"

#include <fmt/format.h>

namespace zezavedi {
namespace {

std::string GenericTag(std::string_view name, const TypeInfo& key, const TypeInfo& value) {
    return fmt::format("System.Collections.Generic.{}`2[[{}],[{}]]", name, TagOf(key), TagOf(value));
}

// Cuts "List`1[[X]]" to "List`1". Without "[[" the search gives npos, and the whole tag stays.
std::string_view WithoutArguments(std::string_view tag) {
    return tag.substr(0, tag.find("[["));
}

}  // namespace

std::string TagOf(const TypeInfo& type) {
    if (!type.FullName.empty()) {
        return std::string(type.FullName);
    }
    switch (type.Kind) {
        // These wrappers leave no trace in the tag: an optional X is tagged as X.
        case TypeKind::Optional:
        case TypeKind::Shared: return TagOf(type.Element());
        case TypeKind::List:
            return fmt::format("System.Collections.Generic.List`1[[{}]]", TagOf(type.Element()));
        case TypeKind::Collection: return TagOf(type.Element()) + "[]";
        case TypeKind::Dictionary: return GenericTag("Dictionary", type.Key(), type.Element());
        default:
            return IsPair(type) ? GenericTag("KeyValuePair", type.Fields[0].Type(), type.Fields[1].Type())
                                : "";
    }
}

bool TagNames(std::string_view tag, const TypeInfo& type) {
    return type.FullName.empty() ? WithoutArguments(tag) == WithoutArguments(TagOf(type))
                                 : tag == type.FullName;
}

}  // namespace zezavedi
