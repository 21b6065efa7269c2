// The shorthand for a localized text.
#pragma once

#include <string>

#include "localization/LocalizationController.h"
#include "localization/StringIds.h"

namespace zezavedi::game {

inline std::string L(StringIds id) {
    return LocalizationController::Get(id);
}

}  // namespace zezavedi::game
