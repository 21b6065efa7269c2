/*
 * Searches a text for a fixed list of advertising words in several languages, with one ICU pattern
 * for each word, and stops at the first match.
 */
#include "engagement/rating/RatingTextChecker.h"

#include <algorithm>

#include <fmt/format.h>
#include <unicode/regex.h>

namespace zezavedi::engagement::RatingTextChecker {
namespace {

// The misspellings are those that players make.
// clang-format off
constexpr std::string_view adPaternsToCheck[] = {
    "ads", "adz", "advertisements", "advertisement", "advert", "adverts", "add", "adds", "ad", "adv",
    "adverstising", "advertising", "advertize", "advertise", "advrts", "advertisment", "adverticement",
    "διαφήμιση", "διαφημίσεις", "διαφημιστικός", "διαφημίζω", "διαφημηση", "διαφημισεις", "διαφημιστικος",
    "διαφημιζω", "annonce", "Anzeige", "annuncio", "anuncios", "anúncio", "ilan", "iklan", "annonces",
    "Anzeigen", "annunci", "publicité", "Werbung", "pubblicità", "publicidad", "publicidade", "reklam",
    "periklanan", "publiciser", "werben", "públicitar", "anunciar", "reklamlar", "mengiklankan", "anonce",
    "Anziege", "aviso", "reklamcılık", "iklan2", "anonces", "Anziegen", "anuncii", "reklam yapmak",
    "publicite", "Werbunng", "pubblicita", "reklamcilik", "publicizer", "pubblicizare", "reklamcilik",
};
// clang-format on

}  // namespace

bool CheckText(std::string_view text) {
    // Decoded once for all the patterns, so that ICU compares whole characters, such as the Greek
    // ones, and not bytes.
    const auto input = icu::UnicodeString::fromUTF8(text);
    return std::ranges::any_of(adPaternsToCheck, [&input](std::string_view word) {
        // The question mark makes the last letter optional and the \b on both sides asks for a
        // whole word: "advert" gives \badvert?\b, which matches "Advert" and "adver" but not
        // "adverts".
        const auto pattern = icu::UnicodeString::fromUTF8(fmt::format(R"(\b{}?\b)", word));
        UErrorCode status = U_ZERO_ERROR;
        icu::RegexMatcher matcher(pattern, input, UREGEX_CASE_INSENSITIVE, status);
        // After a failed status find returns false, so a pattern that does not compile counts as
        // no match.
        return matcher.find(status) != 0;
    });
}

}  // namespace zezavedi::engagement::RatingTextChecker
