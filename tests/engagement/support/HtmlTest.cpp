/*
 * Checks that HtmlParagraphs returns plain text, drops empty paragraphs and decodes once, so an
 * escaped entity keeps its readable form.
 */
#include <gmock/gmock.h>

#include "engagement/support/Html.h"

namespace zezavedi::test {
namespace {

TEST(HtmlTest, ParagraphsLoseTheirTagsAndAreDecodedOnce) {
    EXPECT_THAT(engagement::HtmlParagraphs(
                    "<h1>Tiles &amp; pips</h1>\n<p></p><p class=\"a\">&amp;lt; <b>b</b><br/>1 < 2"),
                testing::ElementsAre("Tiles & pips", "&lt; b", "1 < 2"));
}

}  // namespace
}  // namespace zezavedi::test
