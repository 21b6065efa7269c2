// The base of the panels that banner ads must not cover: it bans them for as long as it is enabled.
#pragma once

#include <string>

#include "contracts/ads/AdVisibilityBan.h"
#include "engine/scene/Component.h"

namespace zezavedi::game {

enum class BannedAds { Footer, FooterAndMrec };

class AdFreePanel : public Component {
protected:
    AdFreePanel(std::string reason, BannedAds banned) : _ban(std::move(reason)), _banned(banned) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    AdVisibilityBan _ban;
    BannedAds _banned;
};

/// A question, which shows the medium rectangle at the bottom in the footer's place.
class QuestionWithMrec : public AdFreePanel {
protected:
    explicit QuestionWithMrec(std::string reason) : AdFreePanel(std::move(reason), BannedAds::Footer) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zezavedi::game
