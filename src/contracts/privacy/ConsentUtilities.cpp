#include "contracts/privacy/ConsentUtilities.h"

#include <algorithm>
#include <span>

namespace zezavedi::ConsentUtilities {
namespace {

constexpr std::string_view EuropeanEconomicAreaCountries[] = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};
constexpr std::string_view ExtraEeaCountries[] = {"GB", "CH"};
constexpr std::string_view OptInCountries[] = {"BR", "CA"};

bool IsAmong(std::span<const std::string_view> countries, std::string_view countryCode) {
    return std::find(countries.begin(), countries.end(), countryCode) != countries.end();
}

}  // namespace

bool IsEuropeanUser(std::string_view countryCode) {
    return IsAmong(EuropeanEconomicAreaCountries, countryCode) || IsAmong(ExtraEeaCountries, countryCode);
}

bool IsOptInUser(std::string_view countryCode) {
    return IsAmong(OptInCountries, countryCode);
}

bool IsAmericanUser(std::string_view countryCode) {
    return countryCode == "US";
}

}  // namespace zezavedi::ConsentUtilities
