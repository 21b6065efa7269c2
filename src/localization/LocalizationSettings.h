// Which languages the game offers, and their dictionaries.
#pragma once

#include <vector>

#include "localization/LocalizationDictionary.h"

namespace zezavedi {

struct LocalizationSettings {
    /// Reads assets/LocalizationSettings.json and every assets/localization/<ISO code>.json. A file that does
    /// not parse is logged and left out.
    static LocalizationSettings Load();
    /// Throws unless the settings can be understood and there is an English dictionary.
    static void CheckFiles();

    bool IsLanguageSupported(Language language) const;
    /// The English one, for a language that has none.
    const LocalizationDictionary& GetLanguageDictionary(Language language) const;

    bool useOnlyEnglish = false;
    bool supportAllLanguages = true;
    std::vector<Language> supportedLanguages;
    LocalizationDictionary englishLanguageDictionary;
    std::vector<LocalizationDictionary> additionalLanguageDictionary;
};
ZZ_RECORD(LocalizationSettings, (), (useOnlyEnglish, supportAllLanguages, supportedLanguages));

}  // namespace zezavedi
