// Deletes the player's account. The request is mailed first, so a mail that fails costs the player nothing;
// then the game is torn down, and only then is its data wiped, when nothing is left that would save it again.
#include "contracts/Services.h"
#include "contracts/ads/IAds.h"
#include "contracts/privacy/IDeleteAccount.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/SystemOverlay.h"
#include "engine/scene/Template.h"
#include "privacy/Modules.h"
#include "privacy/deletion/DeleteAccountConfiguration.h"
#include "privacy/deletion/DeleteAccountPopup.h"
#include "privacy/deletion/DeletionEmailUtility.h"
#include "privacy/deletion/LocalData.h"
#include "privacy/deletion/QuitScene.h"

namespace zezavedi::privacy {
namespace {

// Walks the chain of nested exceptions by recursion. With nothing nested, the rethrow does nothing
// and the plain message is returned. Otherwise the cause is caught below and put in brackets, so a
// failed wipe reads like "Failed to delete directory: /data (Permission denied)".
std::string WithCauses(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
        return error.what();
    } catch (const std::exception& cause) {
        return fmt::format("{} ({})", error.what(), WithCauses(cause));
    }
}

// The pop-up outlasts the change of scene, since it has to report a wipe that fails. The phone draws the
// ads over the game, so they would outlast it too.
void DestroyAllAndGoToQuitAppScene(SceneObject& spared) {
    // Scaled time stands still from here on. The pauses between attempts at deletion count
    // unscaled seconds, so they still end.
    Time::SetScale(0);
    if (IAds* const ads = Services::Ads()) {
        ads->HideFooter();
        ads->HideMrec();
    }
    // This has to come before the load, which would otherwise take the pop-up away with the old
    // scene.
    spared.KeepAcrossScenes();
    // The roots are copied before any is destroyed, so the loop does not walk a list that it is
    // changing. The test for null skips a root that has gone in the meantime.
    const std::vector<Ref<SceneObject>> roots(Scenes::Roots().begin(), Scenes::Roots().end());
    for (const Ref<SceneObject>& root : roots) {
        if (root && root != &spared && root->Get<SystemOverlay>() == nullptr) {
            root->Destroy();
        }
    }
    Scenes::Load(QuitSceneName);
}

class DeleteAccountManager final : public IDeleteAccount, public Owner {
public:
    DeleteAccountManager(IMediator& mediator, IConfigurationManager& configurations)
        : _mediator(mediator),
          _coreConfig(configurations.Get<CoreConfiguration>()),
          _settings(configurations.GetOrSwitchedOff<DeleteAccountConfiguration>()) {}

    // The pop-up is made on first use and then kept for later calls. If its template is missing,
    // the error is logged and nothing is shown.
    void ShowPopup() override {
        if (_deleteAccountPopup || CreatePopup()) {
            _deleteAccountPopup->Show();
        }
    }

private:
    bool CreatePopup() {
        const Template source = Templates::Find(DeleteAccountPopup::TemplatePath);
        if (!source) {
            Log::Error("The popup template {} was not found.", DeleteAccountPopup::TemplatePath);
            return false;
        }
        // A new instance has neither the link nor a listener, so both are set here, once for each
        // pop-up that is made.
        _deleteAccountPopup = Instantiate(source).Get<DeleteAccountPopup>();
        _deleteAccountPopup->ReadMoreUrl = _settings.ReadMoreUrl;
        _deleteAccountPopup->OnConfirmButtonClicked.Add(*this, [this] { OnUserConfirmed(); });
        return true;
    }

    // The one place where a deletion ends. An error from any step of DeleteAccount comes out at
    // the await and is reported. On success the pop-up is destroyed, which leaves the quit scene
    // in view.
    Task<> OnUserConfirmed() {
        try {
            const Task<> deletion = DeleteAccount();
            co_await deletion;
            _deleteAccountPopup->Object().Destroy();
        } catch (const std::exception& error) {
            ReportFailure(error);
        }
    }

    Task<> DeleteAccount() {
        for (const DeleteAccountRequest& answer : _mediator.RequestAll<DeleteAccountRequest>()) {
            ShowProgress(answer.LocalizedLoadingMessage, answer.FallbackLoadingMessage);
        }
        ShowProgress("qv_delete_account_loading_servers", "Clearing Servers");
        // An exception from the call or from the await below leaves this method before anything is
        // torn down, so the player can go on and try again.
        const Task<> mail = _deletionEmailUtility.SendAccountDeletionEmail(CoreConfiguration::DeviceId(),
                                                                           _coreConfig.BundleId);
        co_await mail;

        ShowProgress("qv_delete_account_loading_progression", "Deleting Progression");
        DestroyAllAndGoToQuitAppScene(_deleteAccountPopup->Object());
        // Lets a frame pass between asking for the new scene and wiping, so that the wipe does not
        // run in the same frame as the teardown.
        const Task<> sceneChange = Wait::NextFrame();
        co_await sceneChange;
        // By now the mail has been sent and the old scene given up. A failure here is still
        // reported, but it brings neither back.
        const Task<> wipe = DeleteLocalData();
        co_await wipe;
    }

    void ShowProgress(std::string_view key, std::string_view fallback) const {
        _deleteAccountPopup->ToggleLoadingScreen(true, key, fallback);
    }

    // Switching the loading screen off hides the question too, so the failure notice stands alone.
    // The log entry is written even when the pop-up no longer exists.
    void ReportFailure(const std::exception& error) const {
        if (_deleteAccountPopup) {
            _deleteAccountPopup->ToggleLoadingScreen(false, "", "");
            _deleteAccountPopup->ShowProcessFailed();
        }
        _mediator.LogCrashlytics("Account deletion request failed. Reason: " + WithCauses(error));
    }

    IMediator& _mediator;
    const CoreConfiguration& _coreConfig;
    /// Without its file no mail can be sent, and a request fails as it would without the network.
    const DeleteAccountConfiguration _settings;
    // Declared after the settings because it keeps a reference to them: members are built in this
    // order and destroyed in reverse.
    const DeletionEmailUtility _deletionEmailUtility{_settings};
    Ref<DeleteAccountPopup> _deleteAccountPopup;
};
ZZ_MODULE(DeleteAccountManager);

}  // namespace

ModuleDeclaration DeclareDeleteAccountManager() {
    return Module<DeleteAccountManager, IMediator, IConfigurationManager>().Provides<IDeleteAccount>();
}

}  // namespace zezavedi::privacy
