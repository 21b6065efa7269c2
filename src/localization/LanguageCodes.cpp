// The controller's conversions between languages and the codes of languages and countries.
#include <algorithm>

#include "core/util/text/StringExtensions.h"
#include "engine/base/Log.h"
#include "localization/Language.h"
#include "localization/LocalizationController.h"

namespace zezavedi::LocalizationController {
namespace {

/// Wrong codes that older dictionaries were filed under.
constexpr std::pair<std::string_view, Language> FormerCodes[] = {
    {"gr", Language::German},
    {"sp", Language::Spanish},
    {"pt-BR", Language::Portuguese},
    {"nb", Language::Norwegian},
};

// The lookup compares in lower case and by whole code, so entries must be lower case with single
// spaces between them. Each country stands for one language only, as `ch` does for German; if a
// code stood in two rows, the earlier row would win.
constexpr std::pair<Language, std::string_view> CountriesByLanguage[] = {
    {Language::French, "sc be tg bf td ga gn sn km rw ht fr ne cf cg lu dj ci mc mg"},
    {Language::Spanish, "ec bo cr es ve sv gt mx cu uy pe gq pa py ni ar do co cl hn"},
    {Language::Portuguese, "ao tl cv gw st mz br pt"},
    {Language::German, "li at de ch"},
    {Language::Greek, "gr cy"},
    {Language::Indonesian, "id"},
    {Language::Italian, "it"},
    {Language::Turkish, "tr"},
};

}  // namespace

// `ChangeLanguage` saves this code and `Initialize` turns it back through
// `GetLanguageFromISOLanguageCode`, so the two directions have to agree.
std::optional<std::string> GetISOCountryCodeFromLanguage(Language language) {
    if (const auto code = LocalizationHelper::SystemLanguageToIsoCode(language)) {
        return std::string(*code);
    }
    Log::Warning("No code found for language:{}", EnumName(language));
    return std::nullopt;
}

// Correct codes are tried first, so `FormerCodes` is reached only by a code that the first lookup
// does not know. A code found in neither gives `Unknown`, not an error.
Language GetLanguageFromISOLanguageCode(std::string_view isoCode) {
    if (const auto language = LocalizationHelper::IsoCodeToSystemLanguage(isoCode)) {
        return *language;
    }
    for (const auto& [code, language] : FormerCodes) {
        if (code == isoCode) {
            // The code is dereferenced unchecked, so each language in `FormerCodes` must have one;
            // a row for `Unknown` would break this.
            Log::Warning(
                "There is a folder named '{}' which isn't the correct code for {}. The correct code is '{}'",
                code, EnumName(language), *LocalizationHelper::SystemLanguageToIsoCode(language));
            return language;
        }
    }
    Log::Warning("No language found for ISO code:{}", isoCode);
    return Language::Unknown;
}

// `FR` becomes `fr` and gives French, while `us` is in no row and gives English.
Language GetLanguageFromISOCountryCode(std::string_view isoCode) {
    const std::string country = ToLower(isoCode);
    for (const auto& [language, countries] : CountriesByLanguage) {
        if (std::ranges::count(Split(countries, " "), country) > 0) {
            return language;
        }
    }
    return Language::English;
}

// A language without a native name shows the name of its enum member instead.
std::string GetLanguageNameInNativeLanguage(Language language) {
    const auto name = LocalizationHelper::NativeLanguageNames(language);
    return name ? std::string(*name) : EnumName(language);
}

// `GetSupportedLanguagesCodes` leaves these out. `ChineseTraditional` shares its code with the
// other Chinese members.
bool IsUnhandledLanguage(Language language) {
    return language == Language::ChineseTraditional || language == Language::Unknown;
}

}  // namespace zezavedi::LocalizationController
