// A member of an enumeration, by chance.
#pragma once

#include "core/description/Description.h"
#include "core/util/CollectionExtensions.h"

namespace zezavedi::TypeHelper {

template <DescribedEnum E>
E GetRandomEnumValue() {
    return CollectionExtensions::RandomElement(EnumValues<E>());
}

}  // namespace zezavedi::TypeHelper
