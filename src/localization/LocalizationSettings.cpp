#include "localization/LocalizationSettings.h"

#include <algorithm>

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

LocalizationDictionary ReadDictionary(const std::string& file) {
    const auto texts = ReadAsset<OrderedMap<std::string, std::string>>(Resources::RequireText(file), file);
    const std::string code = std::filesystem::path(file).stem();
    LocalizationDictionary dictionary(LocalizationController::GetLanguageFromISOLanguageCode(code));
    dictionary.AddJsonData({texts.begin(), texts.end()});
    return dictionary;
}

}  // namespace

LocalizationSettings LocalizationSettings::Load() {
    LocalizationSettings settings;
    Guarded([&] { settings = ReadSettings(); });

    for (const std::string& file : Resources::List(DictionaryFolder)) {
        Guarded([&] {
            LocalizationDictionary dictionary = ReadDictionary(file);
            if (dictionary.language == Language::English) {
                settings.englishLanguageDictionary = std::move(dictionary);
            } else {
                settings.additionalLanguageDictionary.push_back(std::move(dictionary));
            }
        });
    }

    settings.englishLanguageDictionary.FormatKeysReferencingAnotherKey(nullptr);
    for (LocalizationDictionary& dictionary : settings.additionalLanguageDictionary) {
        dictionary.FormatKeysReferencingAnotherKey(&settings.englishLanguageDictionary);
    }
    return settings;
}

void LocalizationSettings::CheckFiles() {
    ReadSettings();
    Resources::RequireText(fmt::format("{}/en.json", DictionaryFolder));
}

bool LocalizationSettings::IsLanguageSupported(Language language) const {
    if (language == Language::English) {
        return true;
    }
    return !useOnlyEnglish && (supportAllLanguages || std::ranges::count(supportedLanguages, language) > 0);
}

const LocalizationDictionary& LocalizationSettings::GetLanguageDictionary(Language language) const {
    if (language != Language::English) {
        const auto found =
            std::ranges::find(additionalLanguageDictionary, language, &LocalizationDictionary::language);
        if (found != additionalLanguageDictionary.end()) {
            return *found;
        }
        Log::Info("Localization Dictionary for {} not found! Using English.", EnumName(language));
    }
    return englishLanguageDictionary;
}

}  // namespace zezavedi
