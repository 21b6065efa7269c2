// A single value, such as a number or a date, from its node.
#pragma once

#include <string_view>

#include "core/description/TypeInfo.h"
#include "core/storage/RecordDocument.h"

namespace zezavedi {

/// Throws `RecordError` when the node holds nothing that the type can take.
void ReadScalar(const RecordNode& node, const TypeInfo& type, void* value);

/// The message never quotes the value, which may be a secret.
[[noreturn]] void ThrowUnexpected(const RecordNode& node, std::string_view expected);

}  // namespace zezavedi
