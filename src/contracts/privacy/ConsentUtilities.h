// Which rules of consent hold in a country. Codes are those of `Native::CountryCode()`, and compared exactly.
#pragma once

#include <string_view>

namespace zezavedi::ConsentUtilities {

/// The European Economic Area, the United Kingdom and Switzerland.
bool IsEuropeanUser(std::string_view countryCode);
/// Countries elsewhere in which targeted ads need the player's consent beforehand.
bool IsOptInUser(std::string_view countryCode);
bool IsAmericanUser(std::string_view countryCode);

}  // namespace zezavedi::ConsentUtilities
