/*
 * Checks how the tracking prompt, its answer and the module's start depend on one another.
 * StartOnIos sets the platform, starts the module and lets a second pass; the tests then answer
 * the consent, tap the prompt and read the status through the module, its event and its debug
 * page.
 */
#include "engine/runtime/ApplicationState.h"
#include "privacy/DebugPages.h"
#include "privacy/PrivacyTest.h"
#include "privacy/tracking/Att.h"
#include "privacy/tracking/EditorAttProvider.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using privacy::Att;

class TrackingTest : public PrivacyTest {
protected:
    void StartOnIos(bool isEditor) {
        // The platform has to be in place before Start, and it is set per launch, so a test that
        // relaunches must call StartOnIos again.
        PerLaunch<ApplicationState>().Info.Platform = RuntimePlatform::Ios;
        PerLaunch<ApplicationState>().Info.IsEditor = isEditor;
        Templates::Register("EditorAttPopupCanvas", privacy::BuildEditorAttPopup);
        ModuleDeclaration att = privacy::DeclareAtt();
        if (isEditor) {
            // An editor starts no module that is for one platform alone.
            att.Attribute.Platform = PlatformConfigurations::All;
        }
        Start({att});
        Advance(1);
    }
};

TEST_F(TrackingTest, ThePromptFollowsTheConsentAndItsAnswerSettlesTheStatus) {
    StartOnIos(true);
    std::vector<AttStatus> statuses;
    // Subscribing before the consent is answered makes sure that the first status is heard too.
    Started<Att>().OnAttStatusChanged.Add(Scope,
                                          [&statuses](AttStatus status) { statuses.push_back(status); });
    EXPECT_FALSE(Ui::Sees("EditorAttPopup"));

    Answer(true);
    Advance(5);
    // Five seconds with the prompt open change nothing: without a tap the module neither settles
    // nor counts as answered.
    EXPECT_FALSE(IsSettled<IAtt>() || Started<IAtt>().IsAttAnswered());
    User.Tap("Allow");
    Advance(0.2);
    EXPECT_TRUE(IsSettled<IAtt>());

    // A known answer is passed on at once, without a prompt.
    Started<Att>().TryShowPopup();
    // The first entry comes from the tap on Allow, the second from TryShowPopup repeating the
    // known answer.
    EXPECT_THAT(statuses, testing::ElementsAre(AttStatus::Accepted, AttStatus::Accepted));
    EXPECT_FALSE(Ui::Sees("EditorAttPopup"));

    Relaunch();
    StartOnIos(true);
    EXPECT_TRUE(Started<IAtt>().IsAttAnswered());
}

TEST_F(TrackingTest, AProviderWithoutAPromptMeansDisabled) {
    // The terms count as accepted from an earlier launch, so nothing has to be answered before the
    // module can settle.
    Preferences::SetInt("consent3_terms", 1);
    StartOnIos(false);

    EXPECT_TRUE(IsSettled<IAtt>());
    EXPECT_EQ(PageTester(privacy::DeclareAttDebugMenu()).Value(""),
              "AndroidAttProvider (AndroidAttProvider)\nStatus: Disabled\n");
}

}  // namespace
}  // namespace zezavedi::test
