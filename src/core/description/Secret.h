// A credential. It is read from assets like a text, and everything that prints it shows a mask.
#pragma once

#include <string>
#include <utility>

namespace zezavedi {

class Secret {
public:
    Secret() = default;
    explicit Secret(std::string text) : _text(std::move(text)) {}

    /// For the one place that hands the credential to whoever it is meant for.
    const std::string& Reveal() const { return _text; }
    bool IsEmpty() const { return _text.empty(); }

    /// The mask, which tells only whether there is a value.
    std::string ToString() const { return IsEmpty() ? "" : "********"; }

    bool operator==(const Secret&) const = default;

private:
    std::string _text;
};

}  // namespace zezavedi
