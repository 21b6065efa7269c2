// One game of the more-games strip.
#pragma once

#include <string_view>

#include "engagement/crosspromo/CrossPromoAnalytics.h"
#include "engagement/crosspromo/PromotedGames.h"

namespace zezavedi::engagement {

/// What a tap on an icon of the strip does.
enum class ClickOperationType { None, ExternalStore, RunApp, MiniStore };

class UiMoreGamesAppIconButton final : public AppIconButton {
public:
    static constexpr CrossPromoMediaTypes CrossPromoMedia = CrossPromoMediaTypes::MoreGamesPanelIcons;
    static constexpr const char* CrossPromoLocationName = "MoreGamesPanelIcons";

    /// A dark copy of the picture, behind it. An icon may have none.
    Ref<Image> shadow;
    Ref<SceneObject> GameIconParent;
    /// The name's smallest and largest size, at the reference height.
    Vec2 MinMaxFontSize{};

    /// The icon must be under its strip.
    void Initialize(GameEntry entry);
    void SetOpenMethod(ClickOperationType operation) { _clickOperationType = operation; }
    void SetShadow(bool enabled);
    void SetSizeScale(float factor);
    void SetFontColor(Color color);

private:
    void OnCreate() override;
    void SendImpression() const override;
    void RefreshView() override;
    void OnTap() override;

    void ReportClick(bool openStore) const;

    ClickOperationType _clickOperationType = ClickOperationType::None;
};

}  // namespace zezavedi::engagement
