// Typed reading of one JSON object: the device profile, a part of it, or something the phone remembers.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zezavedi::device {

class MalformedSection : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A member that is absent or null gives the fallback. One of the wrong kind throws `MalformedSection` with
/// its path, so a stand-in reads its section in its constructor and a mistake is reported at the start.
class Section {
public:
    /// An empty one.
    Section();
    /// Comments are allowed. `source` names the text in errors, as in "The device profile tablet".
    static Section Parse(std::string_view json, std::string source);
    /// This object with the other laid over it: objects merge, null removes, anything else replaces.
    Section OverlaidWith(const Section& patch) const;

    bool Has(std::string_view key) const;
    /// In the order written.
    std::vector<std::string> Keys() const;

    bool Bool(std::string_view key, bool fallback = false) const;
    int Int(std::string_view key, int fallback = 0) const;
    double Number(std::string_view key, double fallback = 0) const;
    /// A number that is not negative.
    double Seconds(std::string_view key, double fallback = 0) const;
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    std::vector<std::string> Texts(std::string_view key) const;
    Section Child(std::string_view key) const;
    std::vector<Section> Children(std::string_view key) const;

    /// One of several words, each of which stands for a value. The first is the fallback.
    template <class T>
    T Choice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::vector<std::string_view> words;
        for (const auto& choice : choices) {
            words.push_back(choice.first);
        }
        return choices.begin()[IndexOfWord(key, words)].second;
    }

    /// For checks of one's own: throws the error that the member "must be" what is expected.
    [[noreturn]] void Reject(std::string_view key, std::string_view expected) const;

private:
    using Json = nlohmann::ordered_json;

    Section(std::shared_ptr<const Json> object, std::string source, std::string path);

    const Json* Member(std::string_view key) const;
    const Json* Member(std::string_view key, bool (*fits)(const Json&), std::string_view expected) const;
    std::size_t IndexOfWord(std::string_view key, const std::vector<std::string_view>& words) const;

    std::shared_ptr<const Json> _object;
    std::string _source;
    /// Empty, or ends in a dot.
    std::string _path;
};

}  // namespace zezavedi::device
