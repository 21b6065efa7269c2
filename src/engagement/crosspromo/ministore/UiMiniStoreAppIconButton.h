// One game's icon in the mini store: it starts the game, or opens its page in the phone's store.
#pragma once

#include "engagement/crosspromo/PromotedGames.h"

namespace zezavedi {
class LayoutElement;
}

namespace zezavedi::engagement {

class UiMiniStoreAppIconButton final : public AppIconButton {
public:
    enum class ClickOperationType { ExternalStore, RunApp };

    static constexpr const char* CrossPromoLocationName = "MiniStorePanelIcons";

    Ref<LayoutElement> LEIcon;
    Ref<LayoutElement> LEText;

    /// The icon must be under its store.
    void Initialize(GameEntry entry, Action onClick);
    void SetOpenMethod(ClickOperationType operation) { _clickOperationType = operation; }
    /// Shares a cell of that height out between the picture and the name.
    void ChangeTextSize(float height);

private:
    void SendImpression() const override;
    void OnTap() override;

    const std::string& StoreId() const;

    Action _onButtonClicked;
    ClickOperationType _clickOperationType = ClickOperationType::ExternalStore;
};

}  // namespace zezavedi::engagement
