/*
 * Measures text, breaks it into lines, shrinks it, and maps points to byte indices and links and
 * back. Labels under test come from Make, which sizes a scene object before adding the label,
 * while WidthOf supplies widths measured from the font, so that few expectations rest on fixed
 * glyph sizes. The last case drives TextLayout without a label.
 */
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

class LabelTest : public EngineTest {
protected:
    static Label& Make(std::string text, Vec2 size, const TextStyle& style = {}) {
        SceneObject& object = SceneObject::Create("Label");
        object.SetSize(size);
        return object.Add<Label>(std::move(text), style);
    }

    static float WidthOf(std::string text) { return Label(std::move(text)).PreferredWidth(); }
};

TEST_F(LabelTest, BreaksLinesAtSpacesThenHyphensThenAnywhere) {
    // Exactly nine characters fit. Trailing spaces add no width, "\r\n" is one break, and a final
    // "\n" opens an empty line, so "o\r\n\no\n" has 4 lines.
    const float width = WidthOf("oooo oooo");
    const std::vector<std::pair<std::string, int>> cases{
        {"", 1},           {"oooo oooo", 1},         {"oooo oooo     ", 1},    {"oooo oooo oooo", 2},
        {"o\r\n\no\n", 4}, {"ooooo ooooo ooooo", 3}, {"ooooo-ooooo-ooooo", 3}, {std::string(20, 'o'), 3},
    };
    for (const auto& [text, lines] : cases) {
        const Label& label = Make(text, {width, 500});
        EXPECT_EQ(label.LineCount(), lines) << text;
        EXPECT_LE(label.TextBounds().Width, width + 0.1F) << text;
        EXPECT_FLOAT_EQ(label.PreferredHeight(width), label.TextBounds().Height) << text;
    }
    // Even a width below one character puts a character on every line.
    EXPECT_EQ(Make("ooo", {1, 1}).LineCount(), 3);
    EXPECT_EQ(Make("o o o", {1, 1}, {.Wrap = false}).LineCount(), 1);
}

TEST_F(LabelTest, KernsPairsAndFindsSymbolsInOtherFonts) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V"));
    EXPECT_NE(WidthOf("★"), WidthOf("\uFFFD"));
    // This private-use character is in none of the fonts, so it takes the replacement character's
    // width.
    EXPECT_EQ(WidthOf("\U0010FFFD"), WidthOf("\uFFFD"));
}

TEST_F(LabelTest, ShrinksJustEnoughAndRatherThanSplitAWord) {
    // Half the width needed at the default size of 32 calls for 16.
    Label& label = Make("Einstellungen", {WidthOf("Einstellungen") / 2, 500}, {.MinFontSize = 8});
    EXPECT_NEAR(label.FittedFontSize(), 16, 0.2F);
    EXPECT_EQ(label.LineCount(), 1);

    label.Object().SetSize({1000, 500});
    EXPECT_EQ(label.FittedFontSize(), 32);
    label.Object().SetSize({1000, 1});
    EXPECT_EQ(label.FittedFontSize(), 8);
}

TEST_F(LabelTest, EveryCaretLeadsBackToItsIndex) {
    const Label& label =
        Make("aΩ b\n\nğ wrapped here\n", {WidthOf("ğ wrapped"), 400}, {.Alignment = Anchor::TopRight});
    // Indices are byte offsets; 2 and 8 are left out because they lie inside the two-byte Ω and ğ.
    for (const std::size_t index : {0, 1, 3, 4, 5, 6, 7, 9, 17, 18, 22, 23}) {
        EXPECT_EQ(label.IndexAt(label.CaretAt(index).Center()), index);
    }
    EXPECT_EQ(label.IndexAt({-1000, 1000}), 0U);
    EXPECT_EQ(label.IndexAt({1000, -1000}), label.Text().size());
    EXPECT_FLOAT_EQ(label.CaretAt(5).X, label.Object().LocalRect().Max().x);
    EXPECT_FLOAT_EQ(label.CaretAt(0).Max().y, 200);
}

TEST_F(LabelTest, ALinkIsHitOnEachOfItsLinesAndNowhereElse) {
    const std::string text = "see <link=\"terms?a=1\">our\nterms</link> now";
    const Label& label = Make(text, {600, 200}, {.Rich = true});
    const auto linkAt = [&](std::string_view word) {
        // rfind passes over the "terms" in the tag, and the 2 steps from the caret into the
        // letter.
        return label.LinkAt(label.CaretAt(text.rfind(word)).Center() + Vec2(2, 0));
    };
    EXPECT_EQ(linkAt("our"), "terms?a=1");
    EXPECT_EQ(linkAt("terms"), "terms?a=1");
    EXPECT_EQ(linkAt("see"), std::nullopt);
    EXPECT_EQ(linkAt("now"), std::nullopt);
    EXPECT_EQ(label.LinkAt({290, 20}), std::nullopt);
}

TEST_F(LabelTest, OnlyTheLinesNearTheWindowAreSet) {
    std::string text;
    for (int line = 0; line < 5000; ++line) {
        text += line == 2500 ? "X\n" : "o\n";
    }
    TextLayout layout(text, {.Alignment = Anchor::TopLeft});
    layout.Arrange({0, -100, 100, 100});

    const auto near = layout.CharactersIn({0, -2501 * 40.0F + 10, 100, 20});
    ASSERT_EQ(near.size(), 3U);
    EXPECT_EQ(near[1].Code, U'X');
}

}  // namespace
}  // namespace zezavedi::test
