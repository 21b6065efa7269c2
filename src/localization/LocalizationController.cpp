#include "localization/LocalizationController.h"

#include <algorithm>
#include <list>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Application.h"
#include "localization/LocalizationSettings.h"
#include "localization/LocalizationStringHelper.h"

namespace zezavedi::LocalizationController {
namespace {

constexpr std::string_view SavedLanguageKey = "LocalizationCurrentLanguage";

struct Localization {
    /// The last counts. Earlier ones stay because their texts may have been handed out.
    std::list<LocalizationSettings> EnabledSettings;
    Language Current{};
    // Both pointers normally lead into an element of `EnabledSettings`. A list does not move its
    // elements when another is appended, so they stay valid.
    const LocalizationDictionary* CurrentDictionary = nullptr;
    const LocalizationDictionary* FallbackDictionary = nullptr;
    Event<> Updated;
    /// Keys and fallbacks that were handed out in place of a text.
    std::set<std::string, std::less<>> StandIns;
};

// The text is copied into the set, so the caller's view may be short-lived. Set elements never
// move, which keeps earlier references valid as more are added, and a repeated text reuses its
// entry.
const std::string& StandIn(std::string_view text) {
    auto& standIns = PerLaunch<Localization>().StandIns;
    const auto found = standIns.find(text);
    return found != standIns.end() ? *found : *standIns.emplace(text).first;
}

// Accepts a null dictionary, so lookups work before settings are enabled. An empty key is never
// looked up.
const std::string* FindIn(const LocalizationDictionary* dictionary, std::string_view key) {
    return dictionary && !key.empty() ? dictionary->TryGetValue(key) : nullptr;
}

// `GetLanguageDictionary` falls back to the English dictionary when the language has none, so the
// text found here may be English.
const std::string* FindFor(Language language, std::string_view key) {
    return Settings() ? FindIn(&Settings()->GetLanguageDictionary(language), key) : nullptr;
}

bool IsSupported(Language language) {
    return Settings() && Settings()->IsLanguageSupported(language);
}

}  // namespace

void Load() {
    Enable(LocalizationSettings::Load());
}

// The settings are appended before `Initialize` runs, because `Settings()` returns the last
// element.
void Enable(LocalizationSettings settings) {
    PerLaunch<Localization>().EnabledSettings.push_back(std::move(settings));
    Initialize();
}

void Initialize() {
    if (!Settings()) {
        return;
    }
    // The fallback comes first because applying a language raises the event, and listeners may
    // look up texts at once.
    SetFallbackLanguageDictionary(&Settings()->englishLanguageDictionary);
    if (!Preferences::HasKey(SavedLanguageKey)) {
        // As this choice is not saved, a later launch follows the device again if its language has
        // changed.
        ChangeLanguageWithoutSave(GetDeviceSupportedSystemLanguage());
        return;
    }
    try {
        ChangeLanguageWithoutSave(GetLanguageFromISOLanguageCode(Preferences::GetString(SavedLanguageKey)));
    } catch (const std::exception&) {
        ChangeLanguageWithoutSave(DeviceLanguage());
    }
}

const LocalizationSettings* Settings() {
    const auto& enabled = PerLaunch<Localization>().EnabledSettings;
    return enabled.empty() ? nullptr : &enabled.back();
}

const LocalizationDictionary* CurrentLanguageDictionary() {
    return PerLaunch<Localization>().CurrentDictionary;
}

const LocalizationDictionary* FallbackLanguageDictionary() {
    return PerLaunch<Localization>().FallbackDictionary;
}

void SetCurrentLanguageDictionary(const LocalizationDictionary* dictionary) {
    PerLaunch<Localization>().CurrentDictionary = dictionary;
}

void SetFallbackLanguageDictionary(const LocalizationDictionary* dictionary) {
    PerLaunch<Localization>().FallbackDictionary = dictionary;
}

Language CurrentLanguage() {
    return PerLaunch<Localization>().Current;
}

// The check is repeated here so that an unsupported language is not written to the preferences;
// the inner call alone would merely ignore it.
void ChangeLanguage(Language newLanguage) {
    if (IsSupported(newLanguage)) {
        ChangeLanguageWithoutSave(newLanguage);
        Preferences::SetString(SavedLanguageKey, GetISOCountryCodeFromLanguage(newLanguage).value_or(""));
    }
}

// Language and dictionary are both set before the event, so listeners already read the new texts.
// The first use of a language may read its file here, and if that yields no dictionary, the
// English one is used while `Current` still names the new language.
void ChangeLanguageWithoutSave(Language newLanguage) {
    if (IsSupported(newLanguage)) {
        auto& localization = PerLaunch<Localization>();
        localization.Current = newLanguage;
        SetCurrentLanguageDictionary(&Settings()->GetLanguageDictionary(newLanguage));
        localization.Updated.Raise();
    }
}

Event<>& OnLocalizationUpdateEvent() {
    return PerLaunch<Localization>().Updated;
}

const std::string* Find(std::string_view key) {
    const std::string* text = FindIn(CurrentLanguageDictionary(), key);
    return text ? text : FindIn(FallbackLanguageDictionary(), key);
}

// An empty key gives an empty text without a log entry.
const std::string& Get(std::string_view key) {
    if (const std::string* text = Find(key)) {
        return *text;
    }
    if (!key.empty()) {
        Log::Info("Key: {} not found even in the fallback language!", key);
    }
    return StandIn(key);
}

const std::string& Get(StringIds key) {
    return Get(KeyOf(key));
}

// Unlike the lookup without a fallback, a missing key is not logged. The fallback is copied, so a
// temporary may be passed.
const std::string& Get(std::string_view key, std::string_view fallbackValue) {
    const std::string* text = Find(key);
    return text ? *text : StandIn(fallbackValue);
}

// A missing key makes the fallback itself the pattern: `{0} coins` with the parameter `5` gives `5
// coins`.
std::string Get(std::string_view key, std::string_view fallbackValue,
                const std::vector<std::string>& parameters) {
    return LocalizationStringHelper::TryFormat(Get(key, fallbackValue), parameters)
        .value_or(std::string(fallbackValue));
}

const std::string& AppName() {
    return Get(AppNameKey, Application::Info().ProductName);
}

// Tries the language's dictionary, then the fallback one, and finally returns the key itself. The
// current language plays no part.
std::string GetValueForLanguage(std::string_view key, Language language) {
    if (key.empty()) {
        return {};
    }
    const std::string* text = FindFor(language, key);
    if (!text) {
        Log::Info("Key: {} not found for language {}!", key, EnumName(language));
        text = FindIn(FallbackLanguageDictionary(), key);
    }
    return text ? *text : std::string(key);
}

// Languages without a text for the key are left out, so the result can be shorter than the list of
// supported languages.
std::vector<std::pair<Language, std::string>> GetValueForEachLanguage(std::string_view key) {
    std::vector<std::pair<Language, std::string>> texts;
    for (const Language language : GetSupportedLanguages()) {
        if (const std::string* text = FindFor(language, key)) {
            texts.emplace_back(language, *text);
        } else {
            Log::Info("Key {} not found in {} dictionary.", key, EnumName(language));
        }
    }
    return texts;
}

std::optional<std::string> TryGetKey(std::string_view value) {
    return Settings() ? Settings()->englishLanguageDictionary.TryGetKey(value) : std::nullopt;
}

Language GetDeviceSupportedSystemLanguage() {
    return IsSupported(DeviceLanguage()) ? DeviceLanguage() : Language::English;
}

// Mirrors `IsLanguageSupported`: `useOnlyEnglish` outranks `supportAllLanguages`. Duplicates are
// dropped, so a configured French, English, French gives English, French.
std::vector<Language> GetSupportedLanguages() {
    std::vector<Language> languages = {Language::English};
    const LocalizationSettings* settings = Settings();
    if (!settings || settings->useOnlyEnglish) {
        return languages;
    }
    constexpr auto All = EnumValues<Language>();
    using Offered = std::span<const Language>;
    for (const Language language :
         settings->supportAllLanguages ? Offered(All) : Offered(settings->supportedLanguages)) {
        if (std::ranges::count(languages, language) == 0) {
            languages.push_back(language);
        }
    }
    return languages;
}

// `Chinese` and `ChineseSimplified` share a code, so the last check lists it once.
std::vector<std::string> GetSupportedLanguagesCodes() {
    std::vector<std::string> codes;
    for (const Language language : GetSupportedLanguages()) {
        const auto code = LocalizationHelper::SystemLanguageToIsoCode(language);
        if (code && !IsUnhandledLanguage(language) && std::ranges::count(codes, *code) == 0) {
            codes.emplace_back(*code);
        }
    }
    return codes;
}

}  // namespace zezavedi::LocalizationController
