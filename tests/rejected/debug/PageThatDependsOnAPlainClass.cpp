// Refused with: The type ModuleClass must be marked with the Module attribute.
#include "debug/menu/DebugPage.h"

namespace zezavedi {
namespace {

struct Plain {};
ZZ_NAMED(Plain);

class PlainDebugPage final : public DebugMenuPage {
public:
    using DebugMenuPage::DebugMenuPage;
};
ZZ_NAMED(PlainDebugPage);

[[maybe_unused]] DebugPageRegistration DeclarePlainDebugPage() {
    return DebugPage<PlainDebugPage>().ModuleDependency<Plain>();
}

}  // namespace
}  // namespace zezavedi
