/*
 * Builds an invitation from the caller's options and the configuration, then offers it to the apps
 * of a priority list. Apps that are not installed are skipped; one that reports failure passes the
 * invitation on to the next, and after the last the platform's chooser takes over. The order of
 * the list is set once, in the constructor, from the country code.
 */
#include "engagement/sharing/ShareManager.h"

#include "contracts/engagement/ShareConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "engagement/Modules.h"
#include "engagement/sharing/NativeSharing.h"
#include "engine/base/Random.h"
#include "localization/LocalizationController.h"
#include "native/apps/DeviceApps.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {

// The platform object may keep a reference to nativeSharing, so that module must outlive this one.
ShareManager::ShareManager(const NativeSharing& nativeSharing, const IConfigurationManager& configurations)
    : _config(configurations.Get<ShareConfiguration>()),
      _sharePlatform(SharePlatformFactory::Create(nativeSharing)) {
    if (Native::CountryCode() == "US") {
        _appPriorityList = {SharingApp::facebook, SharingApp::whatsapp};
    }
}

void ShareManager::Share(ShareOptions options) {
    const Invitation invitation = Compose(options);
    if (options.OnShare) {
        // Runs before anything is sent, so it tells that sharing was started, not that it
        // succeeded.
        options.OnShare();
    }
    Send(invitation, 0);
}

bool ShareManager::IsSharedAppInstalled(SharingApp sharingApp) const {
    switch (sharingApp) {
        case SharingApp::facebook: return DeviceApps::IsInstalled(_sharePlatform->FacebookMessengerId());
        case SharingApp::whatsapp: return DeviceApps::IsInstalled(_sharePlatform->WhatsAppId());
    }
    return false;
}

std::vector<std::string> ShareManager::AppPriorityList() const {
    return {EnumName(_appPriorityList[0]), EnumName(_appPriorityList[1])};
}

// Gives the first installed app in priority order, which is also the app that Share tries first.
std::optional<SharingApp> ShareManager::AppPriority() const {
    for (const SharingApp app : _appPriorityList) {
        if (IsSharedAppInstalled(app)) {
            return app;
        }
    }
    return std::nullopt;
}

// Title and subject have opposite precedence: a custom title beats the configured one, but a
// configured subject beats the custom one. With neither subject given, the app's name is used. The
// share link is appended to whichever message was chosen.
Invitation ShareManager::Compose(const ShareOptions& options) const {
    Invitation invitation{.Title = options.CustomSharingPopupTitle,
                          .Message = ChooseMessage(options.CustomSharingMessage) + "\n\n" + _config.ShareUrl,
                          .Subject = options.CustomSharingSubject,
                          .Image = options.CustomImage ? options.CustomImage : Sprite(_config.ShareImage)};
    if (invitation.Title.empty()) {
        invitation.Title = LocalizationController::Get(_config.SharePopupTitle);
    }
    if (!_config.ShareSubject.empty()) {
        invitation.Subject = LocalizationController::Get(_config.ShareSubject);
    } else if (invitation.Subject.empty()) {
        invitation.Subject = LocalizationController::AppName();
    }
    return invitation;
}

std::string ShareManager::ChooseMessage(const std::string& customMessage) const {
    if (const std::vector<std::string>& keys = _config.ShareMessages; !keys.empty()) {
        // Relies on Range leaving out its upper bound: with three keys the choice must be 0, 1 or
        // 2, since 3 would lie past the end.
        const int choice = Random::Shared().Range(0, static_cast<int>(keys.size()));
        return LocalizationController::Get(keys[static_cast<std::size_t>(choice)]);
    }
    return customMessage.empty()
               ? LocalizationController::Get("qv_share_check_this", "Please check this app: ")
               : customMessage;
}

// If only the second app is installed, position moves from 0 to 1 and that app is asked. Should it
// fail, the call with position 2 finds the list used up and opens the chooser.
void ShareManager::Send(const Invitation& invitation, std::size_t position) {
    while (position < _appPriorityList.size() && !IsSharedAppInstalled(_appPriorityList[position])) {
        ++position;
    }
    if (position == _appPriorityList.size()) {
        _sharePlatform->ShowChooser(invitation);
        return;
    }
    // Holds its own copy of the invitation, as the one in Share is gone once that call returns. On
    // iOS a cancelled post also arrives as false and leads on to the next app.
    const auto goOnAfterFailure = [this, invitation, position](bool success) {
        if (!success) {
            Send(invitation, position + 1);
        }
    };
    // WhileAlive ties the answer to this manager, because the callback holds a bare this.
    _sharePlatform->Share(_appPriorityList[position], invitation.Message, invitation.Image,
                          WhileAlive(*this, goOnAfterFailure));
}

ModuleDeclaration DeclareShareManager() {
    return Module<ShareManager, NativeSharing, IConfigurationManager>(
               {.ConfigurationType = &TypeOf<ShareConfiguration>()})
        .Provides<IShareManager>();
}

}  // namespace zezavedi::engagement
