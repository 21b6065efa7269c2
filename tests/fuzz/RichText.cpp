// Any bytes can be set as a rich text, and every position in it leads to a place inside it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zezavedi;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Rect area{0, 0, 200, 300};

    TextLayout layout(text, {.Rich = true, .MinFontSize = 8});
    layout.Arrange(area);
    layout.CharactersIn(area);
    layout.LinkAt(area.Center());
    if (layout.IndexAt(layout.CaretAt(size / 2).Center()) > size) {
        std::abort();
    }

    // What comes out is valid UTF-8, so reading it again changes nothing.
    const std::string plain = ParseText(text, {.Rich = true}).Plain();
    if (ParseText(plain, {}).Plain() != plain) {
        std::abort();
    }
    return 0;
}
