// Dates, and the names of months, days and units of time, in the current language.
#pragma once

#include <string>

namespace zezavedi {

class DateTime;

namespace LocalizationController {

/// Today, by the language's own pattern.
std::string GetShortDateLocalization();
std::string GetLongDateLocalization();

/// Months count from 1, and days from 1 for Sunday; any other number gives an empty text.
std::string GetMonthLocalization(int month);
std::string GetShortMonthLocalization(int month);
std::string GetDayLocalization(int day);
std::string GetShortDayLocalization(int day);

std::string GetYearWordShortLocalization();
std::string GetMonthWordShortLocalization();
std::string GetDayWordShortLocalization();
std::string GetHourWordShortLocalization();
std::string GetMinuteWordShortLocalization();
std::string GetSecondWordShortLocalization();

}  // namespace LocalizationController

/// These use the English names as keys, not the "lc_" keys of the functions above.
namespace LocalizationDate {

std::string LocalizedMonth(const DateTime& date);
std::string LocalizedDay(const DateTime& date);
std::string LocalizedLongDate(const DateTime& date);

}  // namespace LocalizationDate

}  // namespace zezavedi
