#include "engine/graphics/rendering/SvgDocument.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace zezavedi {
namespace {

constexpr std::string_view RootOpening = "<svg";
constexpr std::string_view Blanks = " \t\r\n";

struct Attribute {
    std::string_view Name;
    std::string_view Value;
    std::string_view Whole;
};

/// Takes the first attribute off the front of a tag.
std::optional<Attribute> TakeAttribute(std::string_view& tag) {
    const std::size_t name = tag.find_first_not_of(Blanks);
    const std::size_t open = tag.find_first_of("\"'");
    const std::size_t close = open == std::string_view::npos ? open : tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const Attribute attribute{tag.substr(name, tag.find_first_of("= \t\r\n", name) - name),
                              tag.substr(open + 1, close - open - 1), tag.substr(0, close + 1)};
    tag.remove_prefix(close + 1);
    return attribute;
}

/// The numbers at the start of a list; a unit ends it.
std::vector<float> NumbersIn(std::string_view list) {
    std::vector<float> numbers;
    while (true) {
        list.remove_prefix(std::min(list.find_first_not_of(", \t\r\n"), list.size()));
        float number = 0;
        const auto result = std::from_chars(list.data(), list.data() + list.size(), number);
        if (result.ec != std::errc()) {
            return numbers;
        }
        numbers.push_back(number);
        list.remove_prefix(static_cast<std::size_t>(result.ptr - list.data()));
    }
}

float LengthIn(std::string_view value) {
    const std::vector<float> numbers = NumbersIn(value);
    return numbers.empty() || value.ends_with('%') ? 0 : numbers.front();
}

}  // namespace

std::optional<SvgDocument> SvgDocument::Parse(std::string text) {
    const std::size_t begin = text.find(RootOpening);
    const std::size_t end = text.find('>', begin);
    // The closing tag stands at the end, so it is sought from there.
    const std::size_t closing = text.rfind("</svg");
    if (end == std::string::npos || closing == std::string::npos || closing < end) {
        return std::nullopt;
    }
    SvgDocument document;
    std::string_view tag = std::string_view(text).substr(0, end).substr(begin + RootOpening.size());
    while (const auto attribute = TakeAttribute(tag)) {
        if (attribute->Name == "width") {
            document._size.x = LengthIn(attribute->Value);
        } else if (attribute->Name == "height") {
            document._size.y = LengthIn(attribute->Value);
        } else if (attribute->Name == "viewBox") {
            const std::vector<float> box = NumbersIn(attribute->Value);
            document._viewBox = box.size() == 4 ? Rect{box[0], box[1], box[2], box[3]} : Rect();
        } else if (attribute->Name != "preserveAspectRatio") {
            document._attributes += attribute->Whole;
        }
    }
    if (document._viewBox.IsEmpty()) {
        document._viewBox = {0, 0, document._size.x, document._size.y};
    } else if (document._size.x <= 0 || document._size.y <= 0) {
        document._size = document._viewBox.Size();
    }
    if (document._viewBox.IsEmpty()) {
        return std::nullopt;
    }
    document._content = std::move(text.erase(0, end + 1));
    return document;
}

std::string SvgDocument::StretchedTo(glm::ivec2 size) const {
    return BandOf(size, 0, size.y);
}

std::string SvgDocument::BandOf(glm::ivec2 size, int top, int rows) const {
    const float unitsPerRow = _viewBox.Height / static_cast<float>(std::max(size.y, 1));
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{})",
                       size.x, rows, _viewBox.X, _viewBox.Y + unitsPerRow * static_cast<float>(top),
                       _viewBox.Width, unitsPerRow * static_cast<float>(rows), _attributes, _content);
}

}  // namespace zezavedi
