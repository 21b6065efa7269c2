/*
 * Runs the input validations on sample texts, where an empty optional means that the text was
 * refused.
 */
#include <gtest/gtest.h>

#include "debug/controls/InputValidation.h"

namespace zezavedi {
namespace {

using namespace InputValidations;

// Spaces around a number are ignored, but group separators and values beyond int are refused. A
// combination needs each part to accept and returns the last result: for -1, Int passes and the
// fallback turns the refusal of Positive into 5.
TEST(InputValidationTest, NumbersAreParsedAndThenCompared) {
    const struct {
        InputValidation<int> Validation;
        std::string_view Text;
        std::optional<int> Expected;
    } cases[] = {
        {Int, " -12 ", -12},
        {Int, "1,000", {}},
        {Int, "9223372036854775807", {}},
        {Range(1, 10, Int), "1", 1},
        {Range(1, 10, Int), "10", 10},
        {Range(1, 10, Int), "0", {}},
        {Range(1, 10, Int), "11", {}},
        {Positive(Int), "0", {}},
        {Positive(Int), "1", 1},
        {ValidationWithFallback(Int, 5), "x", 5},
        {CombineValidations<int>({}), "1", {}},
        {CombineValidations<int>({Positive(Int), ValidationWithFallback(Int, 5)}), "-1", {}},
        {CombineValidations<int>({Int, ValidationWithFallback(Positive(Int), 5)}), "-1", 5},
    };
    for (const auto& [validation, text, expected] : cases) {
        EXPECT_EQ(validation(text), expected) << text;
    }
}

TEST(InputValidationTest, TextsAreCheckedAndPassedOnWhole) {
    EXPECT_FALSE(NonEmptyString()(" \t"));
    // Length is counted in UTF-16 units: äöü is 3, while the emoji takes two and makes 4.
    EXPECT_EQ(MaxLength(3)("äöü"), "äöü");
    EXPECT_FALSE(MaxLength(3)("ab😀"));
    // The pattern may match anywhere, and the whole text is passed on, not just the match.
    EXPECT_EQ(Regex("b+")("abc"), "abc");
    EXPECT_FALSE(Regex("^b")("abc"));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

}  // namespace
}  // namespace zezavedi
