/*
 * Turns HTML into plain text by plain string searches, without a parser. HtmlParagraphs first cuts
 * the text at the ends of blocks and then passes each piece through StripHtml, which drops the
 * tags before it decodes entities, so that a decoded "&lt;" is not taken for the start of a tag.
 */
#include "engagement/support/Html.h"

#include <algorithm>

#include "core/util/text/StringExtensions.h"

namespace zezavedi::engagement {
namespace {

/// The ampersand comes last, so that nothing is decoded twice.
constexpr std::pair<std::string_view, std::string_view> Entities[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", "\u00A0"}, {"&amp;", "&"}};

constexpr std::string_view BlockEnds[] = {"</p>",  "</li>",  "</h1>", "</h2>",
                                          "</h3>", "</div>", "<br/>", "<br />"};
constexpr std::string_view LineBreak = "<br>";

}  // namespace

std::string StripHtml(std::string_view html) {
    std::string text;
    while (true) {
        const std::size_t open = html.find('<');
        // With no '<' left, open is npos and this search fails too, which ends the loop. A '<'
        // that is never closed stays in the text.
        const std::size_t close = html.find('>', open);
        if (close == std::string_view::npos) {
            break;
        }
        text += html.substr(0, open);
        html.remove_prefix(close + 1);
    }
    text += html;
    for (const auto& [entity, character] : Entities) {
        text = ReplaceAll(text, entity, character);
    }
    return std::string(Trim(text));
}

std::vector<std::string> HtmlParagraphs(std::string_view html) {
    std::string broken(html);
    for (const std::string_view end : BlockEnds) {
        broken = ReplaceAll(broken, end, LineBreak);
    }
    // "<p>A</p><p></p><li>B</li>" splits into "<p>A", "<p>", "<li>B" and "", which leaves "A" and
    // "B" once stripped and erased.
    std::vector<std::string> paragraphs = Split(broken, LineBreak);
    std::ranges::transform(paragraphs, paragraphs.begin(), StripHtml);
    std::erase(paragraphs, "");
    return paragraphs;
}

}  // namespace zezavedi::engagement
