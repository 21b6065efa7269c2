// The languages that a device can report, with their ISO 639-1 codes and their own names.
#pragma once

#include <optional>
#include <string_view>

#include "core/description/Description.h"

namespace zezavedi {

enum class Language {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};
ZZ_ENUM(Language, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
        English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
        Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
        SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
        ChineseSimplified, ChineseTraditional, Hindi, Unknown);

namespace LocalizationHelper {

/// `Unknown` has no code, and the three Chinese members share one.
std::optional<std::string_view> SystemLanguageToIsoCode(Language language);
/// Codes compare exactly.
std::optional<Language> IsoCodeToSystemLanguage(std::string_view code);
std::optional<std::string_view> NativeLanguageNames(Language language);

}  // namespace LocalizationHelper

/// The language that the device is set to; `Unknown` when it is none of the list.
Language DeviceLanguage();

}  // namespace zezavedi
