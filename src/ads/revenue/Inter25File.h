// The counters of the interstitial-count aggregator, and the two binary forms in which they are stored. All
// words are little-endian.
#pragma once

#include <string>
#include <string_view>

#include "core/description/Description.h"
#include "core/util/Decimal.h"

namespace zezavedi::ads {

/// Since the last report.
struct Inter25Counters {
    /// In dollars, of all formats.
    Decimal Revenue;
    /// The paid interstitials.
    int Triggers = 0;

    bool operator==(const Inter25Counters&) const = default;
};
ZZ_RECORD(Inter25Counters, (), (Revenue, Triggers));

namespace Inter25File {

/// Twenty bytes: the four words of the revenue, then the count.
std::string Encode(const Inter25Counters& counters);

/// Throws `std::runtime_error`. A counter that was read before the fault keeps its value.
void Decode(std::string_view bytes, Inter25Counters& counters);

/// The older form: a 32-bit count, then for each payment its micro-dollars and a time stamp, of 64 bits each,
/// and a byte that says whether it was an interstitial's. Throws `std::runtime_error`.
Inter25Counters DecodeOlder(std::string_view bytes);

}  // namespace Inter25File

}  // namespace zezavedi::ads
