/*
 * Translates between languages, their two-letter codes and their own names, all from one table.
 * The lookups share RowWith and differ in the column they search and the one they return; what is
 * not found comes back as an empty optional. DeviceLanguage runs the platform's code through the
 * same table and turns an empty result into Unknown.
 */
#include "localization/Language.h"

#include <algorithm>

#include "engine/runtime/Application.h"

namespace zezavedi {
namespace {

struct LanguageRow {
    Language Id;
    std::string_view Code;
    std::string_view OwnName;
};

// The order matters where codes repeat. Three rows have "zh", and a search by code stops at the
// first, so "zh" gives Chinese and never the simplified or traditional entry, though both of these
// give "zh" in return.
constexpr LanguageRow Languages[] = {
    {Language::Afrikaans, "af", "Afrikaans"},
    {Language::Arabic, "ar", "العربية"},
    {Language::Basque, "eu", "Euskara"},
    {Language::Belarusian, "be", "Беларуская"},
    {Language::Bulgarian, "bg", "Български"},
    {Language::Catalan, "ca", "Català"},
    {Language::Chinese, "zh", "中文"},
    {Language::Czech, "cs", "Čeština"},
    {Language::Danish, "da", "Dansk"},
    {Language::Dutch, "nl", "Nederlands"},
    {Language::English, "en", "English"},
    {Language::Estonian, "et", "Eesti"},
    {Language::Faroese, "fo", "Føroyskt"},
    {Language::Finnish, "fi", "Suomi"},
    {Language::French, "fr", "Français"},
    {Language::German, "de", "Deutsch"},
    {Language::Greek, "el", "Ελληνικά"},
    {Language::Hebrew, "he", "עברית"},
    {Language::Hungarian, "hu", "Magyar"},
    {Language::Icelandic, "is", "Íslenska"},
    {Language::Indonesian, "id", "Bahasa Indonesia"},
    {Language::Italian, "it", "Italiano"},
    {Language::Japanese, "ja", "日本語"},
    {Language::Korean, "ko", "한국어"},
    {Language::Latvian, "lv", "Latviešu"},
    {Language::Lithuanian, "lt", "Lietuvių"},
    {Language::Norwegian, "no", "Norsk"},
    {Language::Polish, "pl", "Polski"},
    {Language::Portuguese, "pt", "Português"},
    {Language::Romanian, "ro", "Română"},
    {Language::Russian, "ru", "Русский"},
    {Language::SerboCroatian, "sr", "Српскохрватски"},
    {Language::Slovak, "sk", "Slovenčina"},
    {Language::Slovenian, "sl", "Slovenščina"},
    {Language::Spanish, "es", "Español"},
    {Language::Swedish, "sv", "Svenska"},
    {Language::Thai, "th", "ไทย"},
    {Language::Turkish, "tr", "Türkçe"},
    {Language::Ukrainian, "uk", "Українська"},
    {Language::Vietnamese, "vi", "Tiếng Việt"},
    {Language::ChineseSimplified, "zh", "简体中文"},
    {Language::ChineseTraditional, "zh", "繁體中文"},
    {Language::Hindi, "hi", "हिन्दी"},
    {Language::Unknown, "", "Unknown"},
};

// The member pointer selects the column to compare and also fixes the type of the value. The
// result points into the constant table, so it stays valid and nobody has to free it; it is null
// when no row matches.
template <class Field>
const LanguageRow* RowWith(Field LanguageRow::*field, Field value) {
    const auto* row = std::ranges::find(Languages, value, field);
    return row == std::end(Languages) ? nullptr : row;
}

}  // namespace

std::optional<std::string_view> LocalizationHelper::SystemLanguageToIsoCode(Language language) {
    const LanguageRow* row = RowWith(&LanguageRow::Id, language);
    // Unknown has a row too, but with an empty code, which must not be passed off as a real one.
    return row && !row->Code.empty() ? std::optional(row->Code) : std::nullopt;
}

std::optional<Language> LocalizationHelper::IsoCodeToSystemLanguage(std::string_view code) {
    const LanguageRow* row = RowWith(&LanguageRow::Code, code);
    // An empty code would match the row of Unknown, so it is turned away here. The comparison is
    // exact: "en" is found, "EN" and "en-US" are not.
    return row && !code.empty() ? std::optional(row->Id) : std::nullopt;
}

std::optional<std::string_view> LocalizationHelper::NativeLanguageNames(Language language) {
    const LanguageRow* row = RowWith(&LanguageRow::Id, language);
    // Unlike the code, the name needs no further check: Unknown yields the text "Unknown", and
    // only a value without a row yields nothing.
    return row ? std::optional(row->OwnName) : std::nullopt;
}

Language DeviceLanguage() {
    return LocalizationHelper::IsoCodeToSystemLanguage(Application::Info().SystemLanguage)
        .value_or(Language::Unknown);
}

}  // namespace zezavedi
