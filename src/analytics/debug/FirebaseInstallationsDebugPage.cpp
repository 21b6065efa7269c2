// Lets a tester copy, log or mail the Firebase installation's identifier. The token is only ever masked.
#include "analytics/DebugPages.h"
#include "analytics/crashreporting/FirebaseCore.h"
#include "analytics/firebase/FirebaseInstallations.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/util/text/StringExtensions.h"
#include "debug/menu/DebugPage.h"
#include "engine/base/Log.h"
#include "native/device/Native.h"
#include "native/dialogs/NativePopups.h"

namespace zezavedi::analytics {
namespace {

std::string ProductAndVersion() {
    return fmt::format("{} v{}", Application::Info().ProductName, Application::Info().Version);
}

class FirebaseInstallationsDebugPage final : public DebugMenuPage {
public:
    FirebaseInstallationsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                                   FirebaseInstallations& installations,
                                   const IConfigurationManager& configurations)
        : DebugMenuPage(debugSystem, refs), _installations(installations), _configurations(configurations) {}

    std::string PageTitle() const override { return "Firebase Installations"; }

    // Rebuilds the page once the token has come in after a build without it. A page that already
    // shows the token is only refreshed by the base class.
    void RefreshPage() override {
        if (_isWaitingForToken && !_installations.Token().IsEmpty()) {
            // Without the clearing, the message about the failure would stay on the page beside
            // the new rows.
            ClearPage();
            BuildPage();
        }
        DebugMenuPage::RefreshPage();
    }

private:
    void BuildPage() override {
        // Set anew at each build: a rebuild with a token turns it off, so later refreshes do not
        // rebuild again.
        _isWaitingForToken = _installations.Token().IsEmpty();
        if (_isWaitingForToken) {
            AddText("Failed to fetch data. Refresh page to try again.");
            // The id and its buttons are left out too, so without a token there is nothing to
            // copy, log or mail.
            return;
        }
        // A text fixed at the build, whereas the id below is asked for at each call.
        AddLongText("Token", _installations.Token().ToString());
        AddText("Id", [this] { return _installations.Id(); });
        AddButton("Copy Id", [this] { CopyToClipboard(_installations.Id()); });
        AddButton("Log Tokens", [this] {
            // Only the id is written to the log; the token is not.
            Log::Info("Firebase Token data for {}\nId:\n{}", ProductAndVersion(), _installations.Id());
        });
        AddButton("Email Firebase Info", [this] { EmailInfo(); });
    }

    // The composer's answer tells whether it could be opened. On false the tester gets a popup, as
    // otherwise the press would seem to do nothing.
    void EmailInfo() const {
        if (!Native::OpenNativeEmailComposer(_configurations.Get<CoreConfiguration>().TestersMailbox,
                                             "Firebase info for " + ProductAndVersion(),
                                             "Firebase Id:\n" + _installations.Id())) {
            NativePopups::Notify("Error", "No email composer", "Close", {});
        }
    }

    FirebaseInstallations& _installations;
    const IConfigurationManager& _configurations;
    // Whether the last build found no token. RefreshPage relies on it to tell a page with only the
    // message from a full one.
    bool _isWaitingForToken = false;
};
ZZ_NAMED(FirebaseInstallationsDebugPage);

}  // namespace

DebugPageRegistration DeclareFirebaseInstallationsDebugPage() {
    // The two services are listed in the order in which the constructor takes them.
    return DebugPage<FirebaseInstallationsDebugPage, FirebaseInstallations, IConfigurationManager>()
        .ModuleDependency<FirebaseCore>();
}

}  // namespace zezavedi::analytics
