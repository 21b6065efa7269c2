// The versions that this installation has run.
#include "analytics/DebugPages.h"
#include "contracts/installation/IInstallationInfo.h"
#include "debug/menu/DebugPage.h"

namespace zezavedi::analytics {
namespace {

class InstallationInfoDebugPage final : public DebugMenuPage {
public:
    InstallationInfoDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, IInstallationInfo& info)
        : DebugMenuPage(debugSystem, refs), _info(info) {}

    std::string PageTitle() const override { return "Installation Info"; }

private:
    // The rows get finished strings, not functions, so all three are read once, when the page is
    // built. A later change would show only after another build.
    void BuildPage() override {
        AddText("Launch Type", EnumName(_info.LaunchType()));
        AddText("Previous Version", _info.PreviousVersion().ToString());
        AddLongText("Installation History", _info.HistoryString());
    }

    // Not owned; it must be alive whenever the page is built, as nothing is copied from it before.
    IInstallationInfo& _info;
};
ZZ_NAMED(InstallationInfoDebugPage);

}  // namespace

DebugPageRegistration DeclareInstallationInfoDebugPage() {
    return DebugPage<InstallationInfoDebugPage, IInstallationInfo>();
}

}  // namespace zezavedi::analytics
