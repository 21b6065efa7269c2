// The names by which a record's "$type" members call types.
#pragma once

#include <string>
#include <string_view>

#include "core/description/TypeInfo.h"

namespace zezavedi {

inline bool IsPair(const TypeInfo& type) {
    return type.Kind == TypeKind::Record && type.Name.empty() && type.Fields.size() == 2;
}

std::string TagOf(const TypeInfo& type);
/// The arguments in the tag of a generic type are not compared, since their spelling may vary.
bool TagNames(std::string_view tag, const TypeInfo& type);

}  // namespace zezavedi
