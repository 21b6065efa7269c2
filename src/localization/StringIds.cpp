/*
 * Spells the key list as one string literal and cuts it at compile time into an array whose
 * positions match the numbers of the enum members.
 */
#include "localization/StringIds.h"

#include <algorithm>
#include <array>

#define ZZ_SPELLED(...) #__VA_ARGS__
// The # operator does not expand its argument, so without this extra step the string would read
// "ZZ_STRING_IDS".
#define ZZ_EXPANDED_AND_SPELLED(...) ZZ_SPELLED(__VA_ARGS__)

namespace zezavedi {
namespace {

constexpr std::string_view KeyList = ZZ_EXPANDED_AND_SPELLED(ZZ_STRING_IDS);

constexpr auto Keys = [] {
    constexpr std::string_view Separator = ", ";
    std::array<std::string_view, std::ranges::count(KeyList, ',') + 1> keys;
    std::size_t start = 0;
    for (std::string_view& key : keys) {
        // For the last key the search finds no separator, and substr then stops at the end of the
        // list.
        key = KeyList.substr(start, KeyList.find(Separator, start) - start);
        start += key.size() + Separator.size();
    }
    return keys;
}();

}  // namespace

std::span<const std::string_view> StringIdKeys() {
    return Keys;
}

std::string_view KeyOf(StringIds id) {
    return Keys.at(static_cast<std::size_t>(id));
}

}  // namespace zezavedi
