/*
 * Reads typed settings from a JSON object and throws `MalformedSection`, with the source and the
 * full path of the key, when a value does not fit. The typed getters go through `Member`, which
 * finds the value and tests it with a predicate; a key that is absent or null gives the fallback
 * or something empty. Child sections point into their parent's document and share its ownership,
 * so they keep it alive without copying it.
 */
#include "device/phone/Section.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zezavedi::device {
namespace {

using Json = nlohmann::ordered_json;

// More would overflow a clock that counts nanoseconds.
constexpr double LongestSeconds = 1e9;

bool IsBool(const Json& json) {
    return json.is_boolean();
}

bool IsNumber(const Json& json) {
    return json.is_number();
}

bool IsInt(const Json& json) {
    // Compared as a double, since `get<int>` would silently cut a larger number: 3000000000 is
    // rejected here. So is 2.0, which the library does not hold as an integer.
    return json.is_number_integer() && std::abs(json.get<double>()) <= std::numeric_limits<int>::max();
}

bool IsSeconds(const Json& json) {
    return json.is_number() && json.get<double>() >= 0 && json.get<double>() <= LongestSeconds;
}

bool IsText(const Json& json) {
    return json.is_string();
}

bool IsObject(const Json& json) {
    return json.is_object();
}

// The predicate is a template argument, so that `IsListOf<IsText>` is itself a plain function that
// `Member` can take. An empty list fits.
template <bool (*Fits)(const Json&)>
bool IsListOf(const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), Fits);
}

}  // namespace

Section::Section() : _object(std::make_shared<Json>(Json::object())) {}

Section::Section(std::shared_ptr<const Json> object, std::string source, std::string path)
    : _object(std::move(object)), _source(std::move(source)), _path(std::move(path)) {}

// The last argument of the parse lets the text contain comments, which plain JSON forbids.
Section Section::Parse(std::string_view json, std::string source) {
    auto object = std::make_shared<Json>();
    try {
        *object = Json::parse(json, nullptr, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages begin with an identifier in brackets, which is cut off; the space
        // after it stays, hence none after the colon. Without a bracket, `npos + 1` wraps to 0 and
        // the whole message is kept.
        throw MalformedSection(
            fmt::format("{} is not JSON:{}", source, message.substr(message.find(']') + 1)));
    }
    if (!object->is_object()) {
        throw MalformedSection(source + " must be a JSON object.");
    }
    return {std::move(object), std::move(source), {}};
}

Section Section::OverlaidWith(const Section& patch) const {
    auto merged = std::make_shared<Json>(*_object);
    // A merge patch goes into objects key by key: {"screen": {"dpi": 320}} changes the dpi and
    // keeps the width. A list replaces the whole list, and a null removes the key. It works on a
    // copy, so neither section changes.
    merged->merge_patch(*patch._object);
    return {std::move(merged), patch._source, _path};
}

bool Section::Has(std::string_view key) const {
    return Member(key) != nullptr;
}

std::vector<std::string> Section::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : _object->items()) {
        keys.push_back(member.key());
    }
    return keys;
}

bool Section::Bool(std::string_view key, bool fallback) const {
    const Json* member = Member(key, IsBool, "true or false");
    return member ? member->get<bool>() : fallback;
}

int Section::Int(std::string_view key, int fallback) const {
    const Json* member = Member(key, IsInt, "a whole number");
    return member ? member->get<int>() : fallback;
}

double Section::Number(std::string_view key, double fallback) const {
    const Json* member = Member(key, IsNumber, "a number");
    return member ? member->get<double>() : fallback;
}

double Section::Seconds(std::string_view key, double fallback) const {
    const Json* member = Member(key, IsSeconds, "a number of seconds");
    return member ? member->get<double>() : fallback;
}

std::string Section::Text(std::string_view key, std::string_view fallback) const {
    const Json* member = Member(key, IsText, "a text");
    return member ? member->get<std::string>() : std::string(fallback);
}

std::vector<std::string> Section::Texts(std::string_view key) const {
    const Json* member = Member(key, IsListOf<IsText>, "a list of texts");
    return member ? member->get<std::vector<std::string>>() : std::vector<std::string>();
}

Section Section::Child(std::string_view key) const {
    // An absent child becomes an empty object, so its own getters give their fallbacks. The path
    // grows with each level, so that a bad "left" is reported as "screen.safeAreaInsets.left".
    const Json* member = Member(key, IsObject, "an object");
    return {member ? std::shared_ptr<const Json>(_object, member) : Section()._object, _source,
            fmt::format("{}{}.", _path, key)};
}

std::vector<Section> Section::Children(std::string_view key) const {
    std::vector<Section> children;
    if (const Json* member = Member(key, IsListOf<IsObject>, "a list of objects")) {
        for (const Json& item : *member) {
            // The size before the push is the index of this item, so the first one's path ends in
            // "[0].".
            children.push_back({std::shared_ptr<const Json>(_object, &item), _source,
                                fmt::format("{}{}[{}].", _path, key, children.size())});
        }
    }
    return children;
}

void Section::Reject(std::string_view key, std::string_view expected) const {
    throw MalformedSection(fmt::format("{}: {}{} must be {}.", _source, _path, key, expected));
}

const Json* Section::Member(std::string_view key) const {
    const auto found = _object->find(std::string(key));
    // A null counts as absent, for `Has` too.
    return found == _object->end() || found->is_null() ? nullptr : &*found;
}

const Json* Section::Member(std::string_view key, bool (*fits)(const Json&),
                            std::string_view expected) const {
    const Json* member = Member(key);
    if (member && !fits(*member)) {
        // This throws, so the getters can convert what they receive without another check.
        Reject(key, expected);
    }
    return member;
}

std::size_t Section::IndexOfWord(std::string_view key, const std::vector<std::string_view>& words) const {
    // The first word is the default, so the list must not be empty. With "wifi", "carrier" and
    // "none", the text "carrier" gives 1 and an absent key gives 0; "Wifi" is rejected, since case
    // counts.
    const auto found = std::ranges::find(words, Text(key, words.front()));
    if (found == words.end()) {
        Reject(key, fmt::format("one of \"{}\"", fmt::join(words, "\", \"")));
    }
    return static_cast<std::size_t>(found - words.begin());
}

}  // namespace zezavedi::device
