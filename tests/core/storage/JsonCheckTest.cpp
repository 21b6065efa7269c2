/*
 * Holds a quick JSON check to a one-sided promise: what it passes, the full parser must accept
 * too, though it may turn down valid text. One test fixes its answer for chosen texts, the other
 * damages the .json files under assets at random. In both, nlohmann::json is the judge, and it
 * matters only where the quick check said yes.
 */
#include <random>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/storage/JsonCheck.h"
#include "engine/platform/Files.h"
#include "support/Paths.h"

namespace zezavedi::test {
namespace {

bool Accepts(std::string_view text) {
    return nlohmann::json::accept(text);
}

TEST(JsonCheck, PassesOnlyWhatTheFullParserAccepts) {
    // The flag is the answer of the quick check, not whether the text is valid. 1e300 and 300
    // nested arrays are well formed and still get false, while -1e-999, which merely shrinks to
    // zero, gets true.
    const std::pair<std::string, bool> cases[] = {
        {R"( {"a" : [ true , false , null, -0.5e-2, 1E+2, 0 ] , "" : {}} )", true},
        {R"(["\"\\\/\b\f\n\r\t", "\u00e9", "é", "€", "𝄞"])", true},
        {"123456789012345678901234567890", true},
        {"-1e-999", true},
        {"", false},
        {" ", false},
        {"{", false},
        {"[1,]", false},
        {R"({"a":1,})", false},
        {R"({"a" 1})", false},
        {R"({1:2})", false},
        {"01", false},
        {"1.", false},
        {".5", false},
        {"-", false},
        {"1e", false},
        {"[1] 2", false},
        {"tru", false},
        {"nul", false},
        {"// no comments\n{}", false},
        {"\"open", false},
        {"\"\x01\"", false},
        {R"("\x")", false},
        {R"("\u12g4")", false},
        {"\"\xc0\x80\"", false},          // overlong
        {"\"\xed\xa0\x80\"", false},      // a surrogate
        {"\"\xf4\x90\x80\x80\"", false},  // past U+10FFFF
        {"\"\xe2\x82\"", false},          // cut short
        // Left to the full parser, which accepts or refuses them.
        {"1e300", false},
        {"1e400", false},
        {R"("\ud834\udd1e")", false},
        {R"("\udd1e")", false},
        {"\xef\xbb\xbf{}", false},
        {std::string(300, '[') + std::string(300, ']'), false},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(IsPlainWellFormedJson(text), plain) << text;
        if (plain) {
            EXPECT_TRUE(Accepts(text)) << text;
        }
    }
}

// Every shipped file is plain, and no damage done to one makes the quick look pass what the parser refuses.
TEST(JsonCheck, NeverPassesADamagedAsset) {
    // The fixed seed gives the same numbers on each run. Which file gets which damage still
    // depends on the order in which the folder is listed.
    std::mt19937 random(11);
    // Structural characters, parts of numbers and literals, control bytes and pieces of UTF-8
    // sequences make the damage hit the places where a scanner has to decide.
    const std::string bytes = "{}[]\":,\\ \n-+.e019tfnu\x01\x7f\xc3\xa9\xed\xa0\xf4\x90\xef\xbb";
    int passed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "assets")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string text = Files::Read(entry.path(), LargestTestFileBytes).value();
        EXPECT_TRUE(IsPlainWellFormedJson(text)) << entry.path();
        for (int round = 0; round < 200; ++round) {
            std::string damaged = text;
            // Needs a file of at least one byte, because a remainder by zero is undefined.
            const std::size_t at = random() % damaged.size();
            switch (random() % 4) {
                case 0: damaged[at] = bytes[random() % bytes.size()]; break;
                // Erasing stops at the end of the text, so a count that reaches past it is
                // harmless.
                case 1: damaged.erase(at, 1 + random() % 3); break;
                case 2: damaged.insert(at, 1, bytes[random() % bytes.size()]); break;
                // Cuts off the tail. With a position of 0 the text becomes empty.
                default: damaged.resize(at);
            }
            const bool plain = IsPlainWellFormedJson(damaged);
            passed += plain ? 1 : 0;
            EXPECT_TRUE(!plain || Accepts(damaged)) << entry.path() << ": " << damaged;
        }
    }
    // If no damaged text passed, the comparison with the parser above would hold without having
    // tested anything.
    EXPECT_GT(passed, 0);
}

}  // namespace
}  // namespace zezavedi::test
