// The debug page of sharing.
#include "debug/menu/DebugPage.h"
#include "engagement/DebugPages.h"
#include "engagement/sharing/ShareManager.h"

namespace zezavedi::engagement {
namespace {

// Shared by the direct buttons and the chooser, so the same message can be compared across them.
constexpr const char* TestText = "Test text to share";

class SharingDebugMenu final : public DebugMenuPage {
public:
    SharingDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs, ShareManager& manager)
        : DebugMenuPage(debugSystem, refs), _manager(manager) {}

    std::string PageTitle() const override { return "Sharing"; }

private:
    void BuildPage() override {
        // Capturing this reference in the lambdas refers to the platform itself, not to the local
        // name, so it stays valid after the method returns for as long as the platform lives.
        ISharePlatform& platform = _manager.SharePlatform();
        // This goes through the manager. The other buttons bypass it and hand the test text
        // straight to the platform.
        AddButton("Share", [this] { _manager.Share(); });
        AddButton("Share WhatsApp", [&platform] { platform.Share(SharingApp::whatsapp, TestText, {}, {}); });
        AddButton("Share Facebook", [&platform] { platform.Share(SharingApp::facebook, TestText, {}, {}); });
        AddButton("Share chooser",
                  [&platform] { platform.ShowChooser({.Title = "Test title", .Message = TestText}); });
    }

    ShareManager& _manager;
};
ZZ_NAMED(SharingDebugMenu);

}  // namespace

DebugPageRegistration DeclareSharingDebugMenu() {
    return DebugPage<SharingDebugMenu, ShareManager>().ModuleDependency<ShareManager>();
}

}  // namespace zezavedi::engagement
