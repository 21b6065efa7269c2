// Ad revenue is counted in millionths, and reported in whole units of its currency.
#pragma once

#include <cstdint>

namespace zezavedi::analytics {

inline double FromMicros(std::int64_t micros) {
    return static_cast<double>(micros) * 0.000001;
}

}  // namespace zezavedi::analytics
