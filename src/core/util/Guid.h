// A unique identifier of 128 bits.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zezavedi {

class Guid {
public:
    /// All zero.
    Guid() = default;
    /// A random one, from the launch's generator. Main thread only.
    static Guid NewGuid();
    /// Reads what `ToString` writes, in either letter case.
    static std::optional<Guid> Parse(std::string_view text);

    /// 8-4-4-4-12 lower-case hexadecimal digits.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace zezavedi
