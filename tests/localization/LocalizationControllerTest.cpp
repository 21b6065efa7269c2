/*
 * Tests how a text is found, filled and shown in the current language, from the choice of that
 * language to the labels and pictures that follow it. Most tests set the device's language if it
 * matters, enable a small set of settings or load the shipped ones, and then read through the
 * controller. The controller is global state, so a change of language reaches later reads,
 * subscribers and components alike. Relaunching comes before enabling, as the choice is made then.
 */
#include <fstream>

#include "core/util/time/DateTime.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneObject.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationDate.h"
#include "localization/LocalizationSettings.h"
#include "localization/LocalizationStringHelper.h"
#include "localization/components/LocalizationComponent.h"
#include "localization/components/LocalizedText.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace LocalizationController;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public EngineTest {
protected:
    // French lacks "hello" and "link" and has an empty "blank", so that a missing translation can
    // be told from an empty one.
    static LocalizationSettings EnglishAndFrench() {
        LocalizationSettings settings{.supportAllLanguages = false, .supportedLanguages = {Language::French}};
        settings.englishLanguageDictionary.AddJsonData({{"yes", "Yes"},
                                                        {"blank", "Blank"},
                                                        {"hello", "Hello {0}"},
                                                        {"link", "See <link=Terms>it</link>"}});
        settings.additionalLanguageDictionary.emplace_back(Language::French)
            .AddJsonData({{"yes", "Oui"}, {"blank", ""}});
        return settings;
    }

    void RelaunchIn(std::string deviceLanguage) {
        Settings.Application.SystemLanguage = std::move(deviceLanguage);
        Relaunch();
    }

    static Label& NewLabel(std::string text = {}) {
        return SceneObject::Create("label").Add<Label>(std::move(text));
    }
};

TEST_F(LocalizationTest, ATextComesFromTheLanguageThenEnglishThenTheKeyOrFallback) {
    RelaunchIn("fr");
    Enable(EnglishAndFrench());
    EXPECT_EQ(Get("yes"), "Oui");
    // An empty translation counts as found and does not give way to the English "Blank".
    EXPECT_EQ(Get("blank"), "");
    EXPECT_EQ(Get("hello"), "Hello {0}");
    EXPECT_EQ(Get("absent", "fallback"), "fallback");
    EXPECT_EQ(Get(""), "");
    EXPECT_EQ(Get("absent"), "absent");
    // Just the last call is logged: neither a key with a fallback nor an empty key leaves a line.
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("Key: absent not found even in the fallback language!"));
}

TEST_F(LocalizationTest, ATextThatCannotBeFilledGivesTheUnfilledFallback) {
    Enable(EnglishAndFrench());
    EXPECT_EQ(Get("hello", "Hi {0}", {"Ada"}), "Hello Ada");
    EXPECT_EQ(Get("hello", "Hi {0}", {}), "Hi {0}");
    // Doubled braces stand for single ones, so {{{0}}} is a brace, the value and a brace: {x}.
    EXPECT_EQ(Get("absent", "{{{0}}}", {"x"}), "{x}");
    // A stray brace, a name for a number, an index past the values or an unclosed placeholder each
    // give the fallback back untouched, with not even its valid {0} filled.
    for (const char* broken : {"{0} {", "{0} }", "{0} {x}", "{0} {1}", "{0"}) {
        EXPECT_EQ(Get("absent", broken, {"x"}), broken);
    }
    // The replacements run in turn, ignoring case, each on the result of the one before: "Hello
    // {0}" becomes "Bye {0}", the empty one is skipped, and "bye" then turns it into "Ciao {0}".
    EXPECT_EQ(LocalizationStringHelper::L("hello", {{"HELLO", "Bye"}, {"", "x"}, {"bye", "Ciao"}}),
              "Ciao {0}");
}

TEST_F(LocalizationTest, TheSavedLanguageBeatsTheDevicesAndAnUnsupportedOneAppliesNothing) {
    // Afrikaans is what stands while no language has been applied. An unsupported device language
    // gives English, but an unsupported or unknown saved one gives neither English nor the
    // device's French.
    const std::tuple<const char*, const char*, Language> cases[] = {
        {"fr", nullptr, Language::French}, {"ja", nullptr, Language::English},
        {"fr", "en", Language::English},   {"fr", "de", Language::Afrikaans},
        {"fr", "xx", Language::Afrikaans},
    };
    for (const auto& [device, saved, expected] : cases) {
        RelaunchIn(device);
        // Has to be done before enabling, which reads it. Deleting clears what an earlier case may
        // have saved.
        saved ? Preferences::SetString("LocalizationCurrentLanguage", saved) : Preferences::DeleteAll();
        Enable(EnglishAndFrench());
        EXPECT_EQ(CurrentLanguage(), expected) << device << ", saved " << (saved ? saved : "nothing");
    }
    EXPECT_EQ(Get("yes"), "Yes");
}

TEST_F(LocalizationTest, OnlyASupportedChoiceIsAnnouncedAndSaved) {
    Enable(EnglishAndFrench());
    std::vector<std::string> heard;
    // Reading a text in the callback shows that the new language is already in force when the
    // event is raised.
    OnLocalizationUpdateEvent().Add(Scope, [&heard] { heard.push_back(Get("yes")); });
    ChangeLanguage(Language::French);
    ChangeLanguage(Language::German);
    ChangeLanguageWithoutSave(Language::English);
    // German is not supported and is not heard. English is heard but not saved, so "fr" stays in
    // the preferences.
    EXPECT_THAT(heard, ElementsAre("Oui", "Yes"));
    EXPECT_EQ(Preferences::GetString("LocalizationCurrentLanguage"), "fr");
}

TEST_F(LocalizationTest, ASubscriberThatFailsOnTheSavedLanguageLeavesTheDevices) {
    Enable(EnglishAndFrench());
    ChangeLanguage(Language::French);
    // Added after the change to French, which would otherwise run into the exception itself. It
    // throws for French alone, so the second attempt, with the device's language, gets through.
    OnLocalizationUpdateEvent().Add(Scope, [] {
        if (CurrentLanguage() == Language::French) {
            throw std::runtime_error("bad");
        }
    });
    Initialize();
    EXPECT_EQ(Get("yes"), "Yes");
}

TEST_F(LocalizationTest, CodesAndListsFollowTheSettings) {
    Enable({});
    EXPECT_EQ(GetSupportedLanguages().size(), 44);
    EXPECT_EQ(GetSupportedLanguagesCodes().size(), 41);
    EXPECT_EQ(GetLanguageFromISOLanguageCode("zh"), Language::Chinese);
    // The same two letters mean Greece as a country but are taken for German as a language, with a
    // warning that names the right code.
    EXPECT_EQ(GetLanguageFromISOLanguageCode("gr"), Language::German);
    EXPECT_EQ(GetLanguageFromISOCountryCode("GR"), Language::Greek);
    EXPECT_EQ(GetLanguageFromISOCountryCode("US"), Language::English);
    EXPECT_EQ(GetISOCountryCodeFromLanguage(Language::Unknown), std::nullopt);
    EXPECT_THAT(
        TakeLog(LogLevel::Warning),
        ElementsAre(
            "There is a folder named 'gr' which isn't the correct code for German. The correct code is 'de'",
            "No code found for language:Unknown"));

    Enable({.useOnlyEnglish = true});
    EXPECT_THAT(GetSupportedLanguagesCodes(), ElementsAre("en"));
}

TEST_F(LocalizationTest, ADictionaryThatDoesNotParseIsLoggedAndEnglishServes) {
    RelaunchIn("de");
    std::filesystem::create_directories(Folder.Path() / "localization");
    std::ofstream(Folder.Path() / "localization/de.json") << R"({"Yes": )";
    // The test's folder comes first, so its cut-off de.json is found ahead of the shipped one.
    Resources::SetFolders({Folder.Path(), SourceFolder() / "assets"});
    Load();
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre(HasSubstr("localization/de.json")));
    EXPECT_EQ(Get(StringIds::Yes), "Yes");
}

TEST_F(LocalizationTest, DatesFollowTheLanguagesPatterns) {
    Load();
    EXPECT_EQ(GetShortDateLocalization(), "10/03/2025");
    EXPECT_EQ(GetLongDateLocalization(), "10 March 2025");
    // Days count from 1 for Sunday. A month past 12 gives an empty text.
    EXPECT_EQ(GetShortDayLocalization(1), "Sun");
    EXPECT_EQ(GetMonthLocalization(13), "");
    EXPECT_EQ(LocalizationDate::LocalizedLongDate(DateTime(2024, 2, 5)), "Monday, 05 February, 2024");
}

TEST_F(LocalizationTest, ADisabledTextWaitsForItsEnablingUnlessItIsOfTheOlderKind) {
    Enable(EnglishAndFrench());
    Label& current = NewLabel();
    Label& older = NewLabel();
    Label& keyless = NewLabel("as designed");
    auto& text = current.Object().Add<LocalizedText>("yes");
    older.Object().Add<LocalizationText>(LocalizationString{"yes"});
    keyless.Object().Add<LocalizedText>("absent");
    RunFrames();

    text.SetEnabled(false);
    older.Object().SetActive(false);
    // The disabled component misses this change and catches up when enabled. The older kind
    // follows even on an inactive object, and a key that is not found leaves the label's own text.
    ChangeLanguage(Language::French);
    EXPECT_EQ(current.Text(), "Yes");
    EXPECT_EQ(older.Text(), "Oui");
    EXPECT_EQ(keyless.Text(), "as designed");
    text.SetEnabled(true);
    EXPECT_EQ(current.Text(), "Oui");
}

TEST_F(LocalizationTest, CaseStylesFollowTheDevicesLanguageAndSpareTags) {
    RelaunchIn("tr");
    Enable(EnglishAndFrench());
    Label& label = NewLabel();
    label.Object().Add<LocalizedRichText>("link", TextCaseStyle::UpperCase);
    // The texts are English, as Turkish is not supported here, yet the device's Turkish rules turn
    // i into a dotted İ. The tag keeps its case, or the link would no longer match.
    EXPECT_EQ(label.Text(), "SEE <link=Terms>İT</link>");
    EXPECT_EQ(LocalizationCaseStyleHelper::ApplyCamelCase("HELLO wORLD"), "Hello World");
    EXPECT_EQ(LocalizationCaseStyleHelper::ApplyCapitalFirst("hELLO wORLD"), "Hello world");
}

TEST_F(LocalizationTest, APictureFallsBackToEnglishThenTheFallbackThenTheFirst) {
    Enable({});
    ChangeLanguage(Language::German);
    const LocalizedSprite french{Language::French, Sprite("fr")};
    const LocalizedSprite english{Language::English, Sprite("en")};
    EXPECT_EQ(ChooseSprite({english, {Language::German, Sprite("de")}}).Path(), "de");
    // English is preferred to the fallback even when it is not listed first. Without it the
    // fallback is next, and the first picture serves only when there is no fallback either.
    EXPECT_EQ(ChooseSprite({french, english}, Sprite("any")).Path(), "en");
    EXPECT_EQ(ChooseSprite({french}, Sprite("any")).Path(), "any");
    EXPECT_EQ(ChooseSprite({french}).Path(), "fr");
}

}  // namespace
}  // namespace zezavedi::test
