// The debug page of in-app updates. Its buttons appear as an update gets to where they are of use.
#include <fmt/format.h>

#include "debug/menu/DebugPage.h"
#include "engagement/DebugPages.h"
#include "engagement/updates/InAppUpdateController.h"
#include "engagement/updates/MockPlatform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"

namespace zezavedi::engagement {
namespace {

int LastCheckedVersion() {
    return Preferences::GetInt(InAppUpdateController::LastCheckedVersionKey);
}

class InAppUpdateDebugPage final : public DebugMenuPage {
public:
    InAppUpdateDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, InAppUpdateController& controller)
        : DebugMenuPage(debugSystem, refs), _controller(controller) {}

private:
    void BuildPage() override {
        DebugMenuPage::BuildPage();
        // Everything below goes through Platform(), which dereferences this pointer. Without a
        // platform the page ends with this one line and subscribes to nothing.
        if (_controller.Platform() == nullptr) {
            AddText("InAppUpdates is not initialized.");
            return;
        }
        AddText("Last Checked Version", [] { return std::to_string(LastCheckedVersion()); });
        AddText("Days Since New Ver. Detected", [this] {
            // No value means that no new version has been detected, which is not the same as 0
            // days.
            const std::optional<int> days = _controller.DaysSinceDetection();
            return days ? std::to_string(*days) : "Never";
        });
        OfferDownload();
        OfferCompletion();
        AddText("Current update state", [this] { return EnumName(Platform().State()); });
        AddLongText("Info about update", [this] { return Platform().GetAppUpdateInfo(); });
    }

    IPlatform& Platform() const { return *_controller.Platform(); }

    // If an update is already available, the download button is enough. Otherwise the page waits
    // for the platform's answer and offers a button that brings one about: a fake update on the
    // mock, a real check elsewhere.
    void OfferDownload() {
        if (Platform().State() == UpdateState::Available) {
            AddDownloadButton();
            return;
        }
        Platform().OnCheckIfUpdateAvailable.Add(*this, [this](bool isAvailable, int /*newVersion*/) {
            // A check can be run more than once, so a button that is already there keeps a second
            // from being added.
            if (isAvailable && !_downloadButton) {
                AddDownloadButton();
            }
        });
        if (auto* mock = dynamic_cast<MockPlatform*>(&Platform())) {
            // One above the last checked version, so that the fake counts as newer: after 41 it is
            // 42.
            AddButton("Create fake update",
                      [mock] { mock->GenerateFakeUpdate("available", LastCheckedVersion() + 1); });
        } else {
            AddButton("Check for update", [this] { Platform().CheckForUpdate(); });
        }
    }

    void AddDownloadButton() {
        _downloadButton = AddButton("Download Update", [this] {
            // The button is disabled before the download is handled, so that a second tap neither
            // starts it again nor adds another progress line.
            _downloadButton->GetButton().SetInteractable(false);
            Platform().HandleAvailableUpdate();
            AddText("Download Progress",
                    [this] { return fmt::format("{:.1f} %", Platform().DownloadProgress() * 100); });
        });
    }

    void OfferCompletion() {
        // Serves both as the event's handler and for a direct call. As a handler it is given a
        // state and ignores any but Downloaded.
        const auto offer = [this](UpdateState state) {
            if (state == UpdateState::Downloaded) {
                AddButton("Complete Update", [this] { Platform().TryCompletePendingUpdate(); });
            }
        };
        // A download that finished before the page was built would not be announced again to this
        // page, so that case is handled at once.
        if (Platform().State() == UpdateState::Downloaded) {
            offer(UpdateState::Downloaded);
        } else {
            Platform().OnUpdateDownloaded.Add(*this, offer);
        }
    }

    InAppUpdateController& _controller;
    // Empty until an update can be downloaded. The button's own action also uses it, which works
    // because it is assigned before anyone can tap.
    Ref<ButtonControl> _downloadButton;
};
ZZ_NAMED(InAppUpdateDebugPage);

}  // namespace

DebugPageRegistration DeclareInAppUpdateDebugPage() {
    return DebugPage<InAppUpdateDebugPage, InAppUpdateController>(
               {.RcViews = {std::string(InAppUpdateConfigData::RemoteConfigKey)}})
        .ModuleDependency<InAppUpdateController>();
}

}  // namespace zezavedi::engagement
