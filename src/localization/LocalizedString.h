// Keys that configuration data carries in place of texts.
#pragma once

#include <string>

#include "core/description/Description.h"
#include "localization/LocalizationController.h"

namespace zezavedi {

/// A missing key silently stands for its own text.
struct LocalizedString {
    std::string localizationKey;

    const std::string& ToString() const {
        return LocalizationController::Get(localizationKey, localizationKey);
    }
    operator std::string() const { return ToString(); }
};
ZZ_RECORD(LocalizedString, (), (localizationKey));

/// The older form: a missing key is logged.
struct LocalizationString {
    std::string LocalizationId;

    const std::string& ToString() const { return LocalizationController::Get(LocalizationId); }
    operator std::string() const { return ToString(); }
};
ZZ_RECORD(LocalizationString, (), (LocalizationId));

}  // namespace zezavedi
