/*
 * Turns the counters into little-endian bytes and back, and reads the older layout as well.
 * Writing appends words to a string, and reading takes them off the front of a view, so the order
 * of the calls is itself the layout. Encode and Decode must keep to the same order, revenue before
 * count. Input that ends too soon throws.
 */
#include "ads/revenue/Inter25File.h"

#include <climits>
#include <stdexcept>

#include "ads/revenue/Money.h"

namespace zezavedi::ads::Inter25File {
namespace {

void Append(std::string& bytes, std::uint32_t word) {
    for (std::size_t index = 0; index < sizeof word; ++index) {
        // The lowest byte goes first on any machine: 0x01020304 is stored as 04 03 02 01.
        bytes.push_back(static_cast<char>(word >> (index * CHAR_BIT)));
    }
}

template <std::integral Word>
Word Take(std::string_view& bytes) {
    if (bytes.size() < sizeof(Word)) {
        throw std::runtime_error("The file ends too early.");
    }
    std::uint64_t word = 0;
    for (std::size_t index = 0; index < sizeof(Word); ++index) {
        // Without the unsigned step, a byte above 127 could turn negative and its sign would fill
        // the higher bytes.
        word |= std::uint64_t{static_cast<unsigned char>(bytes[index])} << (index * CHAR_BIT);
    }
    bytes.remove_prefix(sizeof(Word));
    return static_cast<Word>(word);
}

}  // namespace

std::string Encode(const Inter25Counters& counters) {
    std::string bytes;
    for (const std::uint32_t word : counters.Revenue.ToBits()) {
        Append(bytes, word);
    }
    Append(bytes, static_cast<std::uint32_t>(counters.Triggers));
    return bytes;
}

void Decode(std::string_view bytes, Inter25Counters& counters) {
    Decimal::Bits bits;
    for (std::uint32_t& word : bits) {
        word = Take<std::uint32_t>(bytes);
    }
    const std::optional<Decimal> revenue = Decimal::FromBits(bits);
    if (!revenue) {
        throw std::runtime_error("The revenue is not a valid decimal.");
    }
    counters.Revenue = *revenue;
    counters.Triggers = Take<std::int32_t>(bytes);
}

Inter25Counters DecodeOlder(std::string_view bytes) {
    const auto count = Take<std::int32_t>(bytes);
    if (count < 0) {
        throw std::runtime_error("The count of payments is negative.");
    }
    Decimal microDollars;
    int triggers = 0;
    for (int index = 0; index < count; ++index) {
        microDollars += Take<std::int64_t>(bytes);
        // Read only to move past the time stamp; the conversion does not keep it.
        Take<std::int64_t>(bytes);
        triggers += Take<std::uint8_t>(bytes) != 0 ? 1 : 0;
    }
    return {ToDollars(microDollars), triggers};
}

}  // namespace zezavedi::ads::Inter25File
