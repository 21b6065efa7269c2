// Whatever the revenue counters' files hold, they are refused, or read as counters that survive being
// written.
#include "ads/revenue/Inter25File.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

using namespace zezavedi::ads;

template <class Read>
void Check(Read read) {
    Inter25Counters counters;
    try {
        read(counters);
    } catch (const std::runtime_error&) {
        // What was read before the fault is used, so it has to be sound too.
    }
    Inter25Counters again;
    Inter25File::Decode(Inter25File::Encode(counters), again);
    if (again != counters) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check([&](Inter25Counters& counters) { Inter25File::Decode(bytes, counters); });
    Check([&](Inter25Counters& counters) { counters = Inter25File::DecodeOlder(bytes); });
    return 0;
}
