// Every text that a player sees is looked up here, by key, in the current language and else in English.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "localization/StringIds.h"

namespace zezavedi {

enum class Language;
class LocalizationDictionary;
struct LocalizationSettings;

namespace LocalizationController {

inline constexpr std::string_view AppNameKey = "app_name";
inline constexpr std::string_view AppDisplayNameKey = "app_display_name";

/// Enables the shipped settings and dictionaries. Until then every key stands for its own text.
void Load();
/// Enables these settings and runs `Initialize`.
void Enable(LocalizationSettings settings);
/// Applies the saved language or else the device's, without saving it.
void Initialize();

/// Null until settings are enabled.
const LocalizationSettings* Settings();
/// Each is null until there is one.
const LocalizationDictionary* CurrentLanguageDictionary();
const LocalizationDictionary* FallbackLanguageDictionary();
/// They hold until a language is applied, and until `Initialize`. The dictionary must last as long as the
/// launch.
void SetCurrentLanguageDictionary(const LocalizationDictionary* dictionary);
void SetFallbackLanguageDictionary(const LocalizationDictionary* dictionary);
/// The first member of `Language` until a supported one has been applied.
Language CurrentLanguage();

/// Both do nothing for a language that is not supported.
void ChangeLanguage(Language newLanguage);
void ChangeLanguageWithoutSave(Language newLanguage);
/// Raised each time a language has been applied. Any thread may listen to it.
Event<>& OnLocalizationUpdateEvent();

/// Null when neither dictionary has the key.
const std::string* Find(std::string_view key);
/// A missing key is logged and stands for its own text. The reference holds for the rest of the launch.
const std::string& Get(std::string_view key);
const std::string& Get(StringIds key);
const std::string& Get(std::string_view key, std::string_view fallbackValue);
/// With "{0}", "{1}" and so on filled in. When that fails the result is the fallback, unfilled.
std::string Get(std::string_view key, std::string_view fallbackValue,
                const std::vector<std::string>& parameters);
const std::string& AppName();

std::string GetValueForLanguage(std::string_view key, Language language);
std::vector<std::pair<Language, std::string>> GetValueForEachLanguage(std::string_view key);
/// The key of an English text.
std::optional<std::string> TryGetKey(std::string_view value);

/// Despite its name it gives the code of the language; nothing, with a warning, for `Unknown`.
std::optional<std::string> GetISOCountryCodeFromLanguage(Language language);
Language GetLanguageFromISOLanguageCode(std::string_view isoCode);
Language GetLanguageFromISOCountryCode(std::string_view isoCode);
std::string GetLanguageNameInNativeLanguage(Language language);
bool IsUnhandledLanguage(Language language);

Language GetDeviceSupportedSystemLanguage();
/// English comes first in both.
std::vector<Language> GetSupportedLanguages();
std::vector<std::string> GetSupportedLanguagesCodes();

}  // namespace LocalizationController

}  // namespace zezavedi
