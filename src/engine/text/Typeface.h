// One of the four cuts of the program's font.
#pragma once

namespace zezavedi {

struct Typeface {
    bool Bold = false;
    bool Italic = false;

    /// From 0 to 3.
    int Number() const { return (Bold ? 1 : 0) + (Italic ? 2 : 0); }
    bool operator==(const Typeface&) const = default;
};

}  // namespace zezavedi
