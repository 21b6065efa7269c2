/*
 * Walks through account deletion from the legal page to the quit scene, against a mail server on
 * the same machine. The fixture writes a key file, encrypts the mail settings with the same key
 * and overrides the app's configuration with them before launch. A confirmed request has to send
 * one mail and then wipe preferences and folders; if the mail fails, everything must stay. A
 * marker file and a marker preference show which of the two happened, and captured log lines show
 * the reason.
 */
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/privacy/LegalPageTest.h"
#include "contracts/Services.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "privacy/deletion/EncryptionUtility.h"
#include "support/LoopbackServers.h"

namespace zezavedi::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AccountDeletionTest : public LegalPageTest {
protected:
    // The members are initialised before this body runs, so Key, Iv and KeyFile are ready. The
    // file holds both values in hex, parted by a space.
    AccountDeletionTest() { Files::WriteDurably(KeyFile, Key + ' ' + Iv + '\n'); }

    // Environment variables outlive the fixture. Left set, they would supply a key to the case
    // that expects failure because KeyFile is empty.
    ~AccountDeletionTest() override {
        unsetenv("ZEZAVEDI_MAIL_KEY");
        unsetenv("ZEZAVEDI_MAIL_IV");
    }

    std::string Encrypted(std::string_view text) const {
        return privacy::EncryptionUtility::FromHex(Key, Iv).Encrypt(text);
    }

    /// Mail settings that work, but for `changes`.
    void ConfigureMail(const json& changes) {
        json settings = {{"SmtpHost", "localhost"},
                         {"SmtpPort", Server.Port()},
                         {"TrustedCa", Server.Certificate()},
                         {"Recipient", Encrypted("help@example.com")},
                         {"SmtpUser", Encrypted("bot@example.com")},
                         {"SmtpPassword", Encrypted("hunter2")},
                         {"KeyFile", KeyFile},
                         {"ReadMoreUrl", "https://example.com/article"}};
        // Replaces only the settings named in `changes`, so a test case differs from a working
        // setup in just those.
        settings.update(changes);
        OverrideAsset("Configurations/DeleteAccountConfiguration.json", settings.dump());
    }

    void OpenPopupInMenu(const json& changes = json::object(), std::string_view profile = "{}") {
        ConfigureMail(changes);
        LaunchGame(profile);
        OpenLegalPage();
        OpenPopup();
    }

    /// From the legal page.
    void OpenPopup() {
        // The player's data in both places a wipe has to reach: a file in the data folder and a
        // preference.
        Files::WriteDurably(PlayerFile(), "mine");
        Preferences::SetInt("mine", 1);
        CrashLines.clear();
        Services::Mediator()->Listen<LogCrashlytics>(Scope, [this](const LogCrashlytics& line) {
            // Other lines logged through the same message type are left out, so the tests can
            // count failures exactly.
            if (line.Message.starts_with("Account deletion request failed. Reason: ")) {
                CrashLines.push_back(line.Message);
            }
        });
        Press("DeleteAccount");
    }

    void ConfirmAndAwaitFailure() {
        User.Tap("Confirmation/Confirm");
        // The limit has to outlast the app's own wait for a server that does not answer, as in the
        // SilentServer case.
        EXPECT_TRUE(AdvanceUntil([] { return Ui::Sees("ProcessFailed"); }, 35));
        EXPECT_FALSE(Ui::Sees("Popup/Loading"));
    }

    static fs::path PlayerFile() { return Application::Info().DataFolder / "mine"; }

    // 64 and 32 hex digits make a key of 32 bytes and an initialisation vector of 16; 'a' and 'b'
    // are both valid digits.
    const std::string Key = std::string(64, 'a');
    const std::string Iv = std::string(32, 'b');
    const fs::path KeyFile = Folder.Path() / "key";
    const MailServer Server{"bot@example.com", "hunter2"};
    std::vector<std::string> CrashLines;
};

TEST_F(AccountDeletionTest, InAMatchOneMailIsSentAndNothingOfThePlayerComesBack) {
    setenv("ZEZAVEDI_MAIL_KEY", Key.c_str(), 1);
    setenv("ZEZAVEDI_MAIL_IV", Iv.c_str(), 1);
    // With no key file named, the key can only come from the environment set above.
    ConfigureMail({{"KeyFile", ""}});
    Begin(game::GameModes::MULT_5);
    AwaitHumanTurn();
    Press("OpenSettings");
    Press("Legal");
    OpenPopup();
    Press("ReadMore");
    EXPECT_THAT(OpenedLinks(), ElementsAre(HasSubstr("example.com/article")));
    // Going back closes the popup without a request, so the single mail expected below must come
    // from the second opening.
    User.Back();
    EXPECT_FALSE(Ui::Sees("Confirmation"));
    Press("DeleteAccount");

    User.Tap("Confirmation/Confirm");
    ASSERT_TRUE(AdvanceToScene("QuitApp"));
    Advance(1);
    // Kept as a copy because the folders are checked after the engine is gone.
    const ApplicationInfo application = Application::Info();
    EXPECT_THAT(Server.Mails(),
                ElementsAre(testing::FieldsAre(
                    "bot@example.com", "QV Delete Account Bot", "help@example.com",
                    "[com.example.zezavedi] account deletion request",
                    "Hello,\nPlease delete this account from [com.example.zezavedi]\n-------------\n" +
                        application.DeviceId + '\n',
                    testing::IsFalse())));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Ui::Sees("DeleteAccountPopup") || Ui::Sees("BannerAd"));

    // Going to the background, returning and then waiting are moments at which preferences could
    // be written again or the banner return; both must stay away.
    TheEngine->EnterBackground();
    Advance(1);
    TheEngine->EnterForeground();
    Advance(120);
    EXPECT_THAT(Preferences::Snapshot(), IsEmpty());
    EXPECT_FALSE(Ui::Sees("BannerAd"));
    Press("Quit");
    EXPECT_TRUE(Application::IsQuitRequested());

    // Shutting down first brings any last write to disk, so the files are judged in their final
    // state.
    TheEngine->Close();
    TheEngine.reset();
    EXPECT_EQ(Files::Read(Folder.Path() / "prefs.json", LargestTestFileBytes), "{}\n");
    EXPECT_FALSE(exists(application.DataFolder) || exists(application.CacheFolder));
}

TEST_F(AccountDeletionTest, AMailThatCannotBeSentDeletesNothing) {
    const SilentServer silent;
    // Each case breaks one thing: no host, no key, a user that does not decrypt, a wrong password,
    // no certificate, the loopback address in place of the host name, a server that stays silent,
    // a recipient with a line break that would begin another mail header, and no network.
    const std::pair<json, const char*> cases[] = {
        {{{"SmtpHost", ""}}, "{}"},
        {{{"KeyFile", ""}}, "{}"},
        {{{"SmtpUser", "AAAA"}}, "{}"},
        {{{"SmtpPassword", Encrypted("hunter3")}}, "{}"},
        {{{"TrustedCa", ""}}, "{}"},
        {{{"SmtpHost", "127.0.0.1"}}, "{}"},
        {{{"SmtpPort", silent.Port()}}, "{}"},
        {{{"Recipient", Encrypted("help@example.com\r\nBcc:thief")}}, "{}"},
        {json::object(), R"({"network": "none"})"},
    };
    for (const auto& [changes, profile] : cases) {
        SCOPED_TRACE(changes.dump());
        OpenPopupInMenu(changes, profile);
        ConfirmAndAwaitFailure();
        // Exactly one failure is logged, and it must give away neither password, mail domain nor
        // key.
        EXPECT_THAT(CrashLines, ElementsAre(testing::Not(testing::ContainsRegex("hunter|example.com|aaaa"))));

        Press("TryAgainLater");
        EXPECT_FALSE(Ui::Sees("ProcessFailed"));
        EXPECT_EQ(Scenes::CurrentName(), game::SceneNames::Menu);
        EXPECT_TRUE(Preferences::HasKey("mine") && exists(PlayerFile()));
    }
    EXPECT_THAT(Server.Mails(), IsEmpty());
}

TEST_F(AccountDeletionTest, ADoubleTapOnTheLegalPagesRowConfirmsNothing) {
    ConfigureMail(json::object());
    LaunchGame();
    OpenLegalPage();
    User.Tap("DeleteAccount");
    // Short enough for the next press to count as the second half of a double tap, which must not
    // confirm the popup that has just opened under the finger.
    Advance(0.25);
    Press("Confirmation/Confirm");
    EXPECT_TRUE(Ui::Sees("Confirmation"));
    EXPECT_THAT(Server.Mails(), IsEmpty());
}

TEST_F(AccountDeletionTest, AWipeThatFailsIsShownOverTheQuitScene) {
    OpenPopupInMenu();
    // Pending changes go to disk before the file is swapped for a folder. The folder inside it
    // matters too, since an empty one could simply be removed.
    Preferences::Flush();
    // A folder in the place of the store cannot be replaced by a file.
    fs::remove(Folder.Path() / "prefs.json");
    fs::create_directories(Folder.Path() / "prefs.json/inside");
    ConfirmAndAwaitFailure();

    // The mail settings work here, so the failure comes from the wipe that follows the mail. The
    // popup must still close and leave Quit usable.
    EXPECT_THAT(CrashLines, ElementsAre(HasSubstr("preference store could not be cleared")));
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::Each(HasSubstr("prefs.json")));
    Press("TryAgainLater");
    Press("Quit");
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace zezavedi::test
