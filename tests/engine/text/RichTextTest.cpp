/*
 * Parses marked-up strings and compares either the look given to the character X or the plain text
 * that is left once known tags are removed.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"

namespace zezavedi::test {
namespace {

constexpr TextStyle Rich{.FontSize = 20, .Rich = true};

TextLook LookOfX(std::string_view text) {
    const StyledText parsed = ParseText(text, Rich);
    return parsed.Looks[parsed.Characters.at(parsed.Plain().find('X')).Look];
}

TEST(RichText, TagsNestAndEndIndependently) {
    // An end tag closes the latest open tag of its own kind, whatever was opened since, and a
    // stray one is dropped. A percentage is taken of the base size, so 50% inside size 30 gives
    // 10, not 15. Links are numbered from 0 as they open.
    const std::vector<std::pair<std::string_view, TextLook>> cases{
        {"<b><I>X", {.Face = {true, true}, .Size = 20}},
        {"<b><b></b>X", {.Face = {true, false}, .Size = 20}},
        {"</b><b><u></b>X</u>", {.Underlined = true, .Size = 20}},
        {"<color=red><color=#00f></color>X", {.Size = 20, .Ink = Color{1, 0, 0, 1}}},
        {"<color=\"#00FF0000\">X", {.Size = 20, .Ink = Color{0, 1, 0, 0}}},
        {"<size=30><size=50%>X", {.Size = 10}},
        {"<size=+4>X", {.Size = 24}},
        {"<size=-4.5>X", {.Size = 15.5F}},
        {"<link=a></link><link='b'>X", {.Size = 20, .Link = 1}},
    };
    for (const auto& [text, look] : cases) {
        EXPECT_TRUE(LookOfX(text) == look) << text;
    }
}

TEST(RichText, WhatIsNotAKnownTagStaysAsItStands) {
    for (const std::string_view text :
         {"List<int>", "a < b > c", "<b", "<b=1>", "<color>", "<color=mauve>", "<color=#12345>", "<size=nan>",
          "<size=>", "<link>", "</>", "<b\n>"}) {
        EXPECT_EQ(ParseText(text, Rich).Plain(), text);
    }
    // The first "<" starts no tag, yet the tag right after it is still found.
    EXPECT_EQ(ParseText("<<b>x</b>>", Rich).Plain(), "<x>");
    EXPECT_EQ(ParseText("<b>x</b>", {}).Plain(), "<b>x</b>");
}

TEST(RichText, InvalidBytesBecomeReplacementCharactersAndSwallowNothingElse) {
    // The cut-off pair E2 82 becomes one replacement character, and the tag behind it still
    // counts.
    EXPECT_EQ(ParseText("ğ\xFFΩ\xE2\x82<b>!\xC3", Rich).Plain(), "ğ\uFFFDΩ\uFFFD!\uFFFD");
}

}  // namespace
}  // namespace zezavedi::test
