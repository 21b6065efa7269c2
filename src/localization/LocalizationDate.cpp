/*
 * Builds dates and the names of months, days and units from texts looked up through
 * `LocalizationController::Get`. Today's date comes from a pattern text whose words are swapped
 * for values, while names are picked by number from tables of keys. The `LocalizationDate`
 * functions take a given date, look up English names and join the parts in a fixed order.
 */
#include "localization/LocalizationDate.h"

#include <span>

#include <fmt/format.h>

#include "core/util/text/StringExtensions.h"
#include "core/util/time/DateTime.h"
#include "localization/LocalizationController.h"

namespace zezavedi {
namespace {

// The position is the month number minus one, so the order must stay that of the calendar.
constexpr std::string_view MonthLocalizationKeys[] = {
    "lc_months_january",   "lc_months_february", "lc_months_march",    "lc_months_april",
    "lc_months_may",       "lc_months_june",     "lc_months_july",     "lc_months_august",
    "lc_months_september", "lc_months_october",  "lc_months_november", "lc_months_december"};
// Sunday stands first because day numbers count from 1 for Sunday.
constexpr std::string_view DayLocalizationKeys[] = {
    "lc_days_sunday",   "lc_days_monday", "lc_days_tuesday", "lc_days_wednesday",
    "lc_days_thursday", "lc_days_friday", "lc_days_saturday"};
constexpr std::string_view ShortSuffix = "_short";

// Month 3 with `_short` looks up `lc_months_march_short`. The range is checked before the table is
// indexed, so 0 or 13 gives an empty text.
std::string NameByNumber(std::span<const std::string_view> keys, int number, std::string_view suffix = {}) {
    if (number < 1 || number > std::ssize(keys)) {
        return {};
    }
    return LocalizationController::Get(fmt::format("{}{}", keys[number - 1], suffix));
}

/// The words become placeholders first, so that a month's name is never taken for one of them.
std::string FillDate(std::string_view patternKey, std::span<const std::string_view> words,
                     const std::vector<std::string>& values) {
    // With the words `dd`, `mm` and `yyyy`, the pattern `dd/mm/yyyy` becomes `{0}/{1}/{2}`. Values
    // are matched by position, so they must come in the order of the words, whatever order the
    // pattern uses.
    std::string pattern = LocalizationController::Get(patternKey);
    for (std::size_t index = 0; index < words.size(); ++index) {
        // Doubled braces print as single ones, so index 0 gives `{0}`.
        pattern = ReplaceAll(pattern, words[index], fmt::format("{{{}}}", index));
    }
    return FormatText(pattern, values);
}

}  // namespace

namespace LocalizationController {

std::string GetShortDateLocalization() {
    constexpr std::string_view Words[] = {"dd", "mm", "yyyy"};
    // The clock is read once, so day, month and year belong to the same date even around midnight.
    const DateTime today = DateTime::Now();
    return FillDate("lc_date_display_way_short", Words,
                    {today.ToString("dd"), today.ToString("MM"), std::to_string(today.Year())});
}

std::string GetLongDateLocalization() {
    constexpr std::string_view Words[] = {"Day", "Month", "Year"};
    const DateTime today = DateTime::Now();
    // The month is itself a looked-up name, whereas day and year are plain numbers without leading
    // zeros.
    return FillDate(
        "lc_date_display_way_long", Words,
        {std::to_string(today.Day()), GetMonthLocalization(today.Month()), std::to_string(today.Year())});
}

std::string GetMonthLocalization(int month) {
    return NameByNumber(MonthLocalizationKeys, month);
}

std::string GetShortMonthLocalization(int month) {
    return NameByNumber(MonthLocalizationKeys, month, ShortSuffix);
}

std::string GetDayLocalization(int day) {
    return NameByNumber(DayLocalizationKeys, day);
}

std::string GetShortDayLocalization(int day) {
    return NameByNumber(DayLocalizationKeys, day, ShortSuffix);
}

// In each of these unit functions the second argument is the text used when neither dictionary has
// the key.
std::string GetYearWordShortLocalization() {
    return Get("lc_date_year_short", "y");
}

std::string GetMonthWordShortLocalization() {
    return Get("lc_date_month_short", "m");
}

std::string GetDayWordShortLocalization() {
    return Get("lc_date_day_short", "d");
}

std::string GetHourWordShortLocalization() {
    return Get("lc_date_hour_short", "h");
}

std::string GetMinuteWordShortLocalization() {
    return Get("lc_date_minute_short", "m");
}

std::string GetSecondWordShortLocalization() {
    return Get("lc_date_second_short", "s");
}

}  // namespace LocalizationController

std::string LocalizationDate::LocalizedMonth(const DateTime& date) {
    return LocalizationController::Get(date.ToString("MMMM"));
}

std::string LocalizationDate::LocalizedDay(const DateTime& date) {
    return LocalizationController::Get(EnumName(date.DayOfWeek()));
}

// Weekday, day, month and year keep this order in every language, unlike
// `GetLongDateLocalization`, whose order comes from the pattern.
std::string LocalizationDate::LocalizedLongDate(const DateTime& date) {
    return fmt::format("{0}, {1} {2}, {3}", LocalizedDay(date), date.ToString("dd"), LocalizedMonth(date),
                       date.ToString("yyyy"));
}

}  // namespace zezavedi
