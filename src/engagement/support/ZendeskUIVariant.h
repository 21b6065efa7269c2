// The root of the support UI: one card that shows one page at a time. The game goes on beneath it, but no
// banner does.
#pragma once

#include <array>
#include <vector>

#include "contracts/ads/AdVisibilityBan.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
class Label;
}

namespace zezavedi::engagement {

class ZendeskHelpCenterUIVariant;
class ZendeskSupportUIVariant;

enum class SupportPage { HelpCenter, Article, Form, Error };

class ZendeskUIVariant final : public Component {
public:
    /// All that is seen; inactive while the UI is closed.
    Ref<SceneObject> view;
    /// In the order of `SupportPage`.
    std::array<Ref<SceneObject>, 4> pages;
    Ref<Label> title;
    Ref<SceneObject> backButton;
    Ref<SceneObject> loadingIndicator;
    Ref<ZendeskHelpCenterUIVariant> helpCenter;
    Ref<ZendeskSupportUIVariant> supportForm;

    void OpenHelpCenter();
    void OpenSupportForm();
    /// Shows nothing and bans nothing.
    void SendAppRatingMessage(const std::string& message);
    void CloseButton();

    /// Goes on from the page that shows.
    void ShowPage(SupportPage page);
    /// From the first page, closes the UI.
    void GoBack();
    /// The error page, whose button goes back and runs `retry`.
    void ShowError(Action retry);
    void Retry();
    void SetLoading(bool isLoading) { loadingIndicator->SetActive(isLoading); }

private:
    void OnDestroy() override;

    void Open(SupportPage firstPage);
    void ShowTopPage();
    void LiftBan();

    AdVisibilityBan _popupOnScreenBan{"Zendesk On Screen"};
    /// The way to the page that shows; empty while the UI is closed.
    std::vector<SupportPage> _trail;
    Action _retry;
};

/// Makes its object survive scene loads.
class ZenDeskDontDestroy final : public Component {
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace zezavedi::engagement
