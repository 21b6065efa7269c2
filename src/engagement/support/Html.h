// The help centre's HTML as plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zezavedi::engagement {

/// Without tags, and with the common entities decoded.
std::string StripHtml(std::string_view html);
/// The plain texts of the paragraphs, headings, list items and broken lines that are not empty.
std::vector<std::string> HtmlParagraphs(std::string_view html);

}  // namespace zezavedi::engagement
