/*
 * Answers by looking the code up in fixed lists, without changing its case or trimming it, so "de"
 * or an empty code matches nothing.
 */
#include "contracts/privacy/ConsentUtilities.h"

#include <span>

#include "core/util/CollectionExtensions.h"

namespace zezavedi::ConsentUtilities {
namespace {

// The 27 members of the European Union, then Iceland, Liechtenstein and Norway.
constexpr std::string_view EuropeanEconomicAreaCountries[] = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};
constexpr std::string_view ExtraEeaCountries[] = {"GB", "CH"};
constexpr std::string_view OptInCountries[] = {"BR", "CA"};

}  // namespace

bool IsEuropeanUser(std::string_view countryCode) {
    return CollectionExtensions::Contains(EuropeanEconomicAreaCountries, countryCode) ||
           CollectionExtensions::Contains(ExtraEeaCountries, countryCode);
}

// The European countries are not in this list: "DE" gives false here and true in `IsEuropeanUser`.
bool IsOptInUser(std::string_view countryCode) {
    return CollectionExtensions::Contains(OptInCountries, countryCode);
}

bool IsAmericanUser(std::string_view countryCode) {
    return countryCode == "US";
}

}  // namespace zezavedi::ConsentUtilities
