// Which languages the game offers, and their dictionaries.
#pragma once

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "localization/LocalizationDictionary.h"

namespace zezavedi {

struct LocalizationSettings {
    using UnreadFile = std::pair<Language, std::string>;

    /// Reads assets/LocalizationSettings.json and assets/localization/en.json. The other
    /// assets/localization/<ISO code>.json are read when their language is first asked for. A file that does
    /// not parse is logged and left out.
    static LocalizationSettings Load();
    /// Throws unless the settings can be understood and there is an English dictionary.
    static void CheckFiles();

    bool IsLanguageSupported(Language language) const;
    /// The English one, for a language that has none.
    const LocalizationDictionary& GetLanguageDictionary(Language language) const;
    /// Every dictionary but the English one, read first where it has not been.
    const std::list<LocalizationDictionary>& AdditionalLanguageDictionaries() const;

    bool useOnlyEnglish = false;
    bool supportAllLanguages = true;
    std::vector<Language> supportedLanguages;
    LocalizationDictionary englishLanguageDictionary;
    /// Those read so far. A list, because the controller holds on to the dictionaries it hands out.
    mutable std::list<LocalizationDictionary> additionalLanguageDictionary;
    /// The files of the others, each with its language, in the order of the folder.
    mutable std::vector<UnreadFile> unreadDictionaryFiles;

private:
    /// Reads the unread files of the language, in their order, up to the first that parses.
    void ReadDictionaries(Language language) const;
};
ZZ_RECORD(LocalizationSettings, (), (useOnlyEnglish, supportAllLanguages, supportedLanguages));

}  // namespace zezavedi
