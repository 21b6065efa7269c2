/*
 * Checks the dictionaries that ship with the game, then the resolving of references on a small one
 * made by hand. The shipped ones are loaded through the settings, as the game's own keys demand of
 * English, and the translations are held against each other and against English. Texts are
 * compared by the markup in them, not by their wording.
 */
#include <regex>
#include <set>

#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using ShippedDictionariesTest = EngineTest;

// A multiset ignores order, which a translation may change, but keeps repeats: "{0} of {0}" gives
// {0} twice and does not equal a text with one. Only numbered placeholders count, so {x} is passed
// over.
std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
    static const std::regex markup(R"(\{\d+\}|<[^<>]+>|@@)");
    return {std::sregex_token_iterator(text.begin(), text.end(), markup), std::sregex_token_iterator()};
}

std::set<std::string> KeysOf(const LocalizationDictionary& dictionary) {
    std::set<std::string> keys;
    for (const auto& [key, text] : dictionary.GetData()) {
        keys.insert(key);
    }
    return keys;
}

TEST_F(ShippedDictionariesTest, EnglishHasEveryKeyOfTheGameAndNoUnresolvedReference) {
    const LocalizationDictionary english = LocalizationSettings::Load().englishLanguageDictionary;
    EXPECT_EQ(KeyOf(StringIds::UtilityConsentUserAgreement), "UtilityConsentUserAgreement");
    for (const std::string_view key : StringIdKeys()) {
        EXPECT_NE(english.TryGetValue(key), nullptr) << key;
    }
    for (const auto& [key, text] : english.GetData()) {
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("@@"))) << key;
    }
}

TEST_F(ShippedDictionariesTest, AllTranslationsCoverTheSameKeysWithThePlaceholdersAndTagsOfEnglish) {
    const LocalizationSettings settings = LocalizationSettings::Load();
    const auto& translations = settings.AdditionalLanguageDictionaries();
    // The one added is English, which has a dictionary of its own but is listed among the
    // supported languages.
    ASSERT_EQ(translations.size() + 1, settings.supportedLanguages.size());
    for (const LocalizationDictionary& dictionary : translations) {
        SCOPED_TRACE(EnumName(dictionary.language));
        EXPECT_TRUE(settings.IsLanguageSupported(dictionary.language));
        // Measured against the first translation and not English, so English may hold keys that no
        // translation has. The reverse is ruled out below.
        EXPECT_THAT(KeysOf(dictionary), testing::ContainerEq(KeysOf(translations.front())));
        for (const auto& [key, text] : dictionary.GetData()) {
            const std::string* english = settings.englishLanguageDictionary.TryGetValue(key);
            ASSERT_NE(english, nullptr) << key;
            EXPECT_EQ(PlaceholdersAndTags(text), PlaceholdersAndTags(*english)) << key;
        }
    }
}

TEST(LocalizationDictionaryTest, ReferencesResolveOnceFromItselfOrEnglishAndACircleEnds) {
    LocalizationDictionary english;
    english.AddJsonData({{"E", "e"}});
    LocalizationDictionary french(Language::French);
    // The order of the entries matters, as each is resolved once, in turn. "early" reads B while
    // that still holds @@C@@ and keeps this; B then becomes z, so "late" gets z.
    french.AddJsonData({{"twice", "@@C@@ @@C@@"},
                        {"early", "@@B@@"},
                        {"B", "@@C@@"},
                        {"late", "@@B@@"},
                        {"C", "z"},
                        {"english", "x @@E@@"},
                        {"missing", "@@C@@ @@Z@@"},
                        {"broken", "@@\nC@@"},
                        {"ping", "@@pong@@"},
                        {"pong", "@@ping@@"}});
    french.FormatKeysReferencingAnotherKey(&english);

    // One unknown reference leaves a whole text as it was, the known C in "missing" included.
    // "ping" takes over @@ping@@ from "pong", which then reads the same back, so the circle ends
    // after one step each.
    const StringStringDictionary expected = {{"twice", "z z"},
                                             {"early", "@@C@@"},
                                             {"B", "z"},
                                             {"late", "z"},
                                             {"C", "z"},
                                             {"english", "x e"},
                                             {"missing", "@@C@@ @@Z@@"},
                                             {"broken", "@@\nC@@"},
                                             {"ping", "@@ping@@"},
                                             {"pong", "@@ping@@"}};
    EXPECT_EQ(french.GetData(), expected);
    // B, "late" and C all hold z by now, and the first of them is given.
    EXPECT_EQ(french.TryGetKey("z"), "B");
}

}  // namespace
}  // namespace zezavedi::test
