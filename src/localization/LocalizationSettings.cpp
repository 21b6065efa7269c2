/*
 * Loads the settings and the English dictionary at the start, and notes other dictionaries only as
 * files still to be read. `GetLanguageDictionary` reads one on first demand through
 * `ReadDictionaries`, which moves it from `unreadDictionaryFiles` to
 * `additionalLanguageDictionary`. Both change inside const methods, so even a lookup can alter the
 * settings. English has to be complete first, because other dictionaries borrow its texts.
 */
#include "localization/LocalizationSettings.h"

#include <algorithm>
#include <optional>

#include "core/description/Containers.h"
#include "core/storage/RecordCodec.h"
#include "engine/base/Log.h"
#include "engine/platform/Resources.h"
#include "localization/LocalizationController.h"

namespace zezavedi {
namespace {

constexpr std::string_view SettingsFile = "LocalizationSettings.json";
constexpr std::string_view DictionaryFolder = "localization";

LocalizationSettings ReadSettings() {
    return ReadAsset<LocalizationSettings>(Resources::RequireText(SettingsFile), SettingsFile);
}

// The file name without folder and extension is the code, so `fr.json` gives French. Former codes
// are accepted here too.
Language LanguageOfFile(const std::string& file) {
    return LocalizationController::GetLanguageFromISOLanguageCode(
        std::filesystem::path(file).stem().string());
}

LocalizationDictionary ReadDictionary(const std::string& file, Language language) {
    const auto texts = ReadAsset<OrderedMap<std::string, std::string>>(Resources::RequireText(file), file);
    LocalizationDictionary dictionary(language);
    dictionary.AddJsonData({texts.begin(), texts.end()});
    return dictionary;
}

}  // namespace

LocalizationSettings LocalizationSettings::Load() {
    LocalizationSettings settings;
    // This replaces the whole object, so it must come before the loop that adds dictionaries to
    // it. A failed read leaves the defaults.
    Guarded([&] { settings = ReadSettings(); });

    // Each language that is not shown needs only its name at start-up.
    for (const std::string& file : Resources::List(DictionaryFolder)) {
        // Each file is guarded by itself, so one that fails does not stop the rest.
        Guarded([&] {
            const Language language = LanguageOfFile(file);
            if (language == Language::English) {
                settings.englishLanguageDictionary = ReadDictionary(file, language);
            } else {
                settings.unreadDictionaryFiles.emplace_back(language, file);
            }
        });
    }
    // English has no further dictionary to fall back on, hence the null.
    settings.englishLanguageDictionary.FormatKeysReferencingAnotherKey(nullptr);
    return settings;
}

// Tries the language's files in turn until one can be read.
void LocalizationSettings::ReadDictionaries(Language language) const {
    for (auto file = std::ranges::find(unreadDictionaryFiles, language, &UnreadFile::first);
         file != unreadDictionaryFiles.end();
         file = std::ranges::find(unreadDictionaryFiles, language, &UnreadFile::first)) {
        // The name is moved out first because erasing invalidates `file`. Erasing before the read
        // means that a failing file is not tried again and the loop comes to an end.
        const std::string name = std::move(file->second);
        unreadDictionaryFiles.erase(file);
        std::optional<LocalizationDictionary> read;
        Guarded([&] { read = ReadDictionary(name, language); });
        if (read) {
            additionalLanguageDictionary.push_back(std::move(*read));
            additionalLanguageDictionary.back().FormatKeysReferencingAnotherKey(&englishLanguageDictionary);
            return;
        }
    }
}

// Both reads run outside `Guarded`, so an error reaches the caller; the results are not kept.
void LocalizationSettings::CheckFiles() {
    ReadSettings();
    Resources::RequireText(fmt::format("{}/en.json", DictionaryFolder));
}

bool LocalizationSettings::IsLanguageSupported(Language language) const {
    if (language == Language::English) {
        return true;
    }
    // `useOnlyEnglish` overrides both other settings.
    return !useOnlyEnglish && (supportAllLanguages || std::ranges::count(supportedLanguages, language) > 0);
}

const LocalizationDictionary& LocalizationSettings::GetLanguageDictionary(Language language) const {
    if (language != Language::English) {
        auto found =
            std::ranges::find(additionalLanguageDictionary, language, &LocalizationDictionary::language);
        // The search is repeated after reading because the read may have added nothing, in which
        // case the English dictionary is returned. The list keeps earlier references valid when
        // more dictionaries are added.
        if (found == additionalLanguageDictionary.end()) {
            ReadDictionaries(language);
            found =
                std::ranges::find(additionalLanguageDictionary, language, &LocalizationDictionary::language);
        }
        if (found != additionalLanguageDictionary.end()) {
            return *found;
        }
        Log::Info("Localization Dictionary for {} not found! Using English.", EnumName(language));
    }
    return englishLanguageDictionary;
}

const std::list<LocalizationDictionary>& LocalizationSettings::AdditionalLanguageDictionaries() const {
    // Each call removes at least the front entry, even when its file cannot be read, so the loop
    // ends.
    while (!unreadDictionaryFiles.empty()) {
        ReadDictionaries(unreadDictionaryFiles.front().first);
    }
    return additionalLanguageDictionary;
}

}  // namespace zezavedi
