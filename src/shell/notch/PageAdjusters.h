// Fit the pages to tall, notched and wide screens. Each acts once, when its page is first shown.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

class PageAdjuster : public Component {
public:
    Ref<SceneObject> parentRect;
    /// These two are left alone where they are not set.
    Ref<SceneObject> headerRect;
    Ref<SceneObject> closeButton;

protected:
    struct Rules {
        /// Whether a tall screen has the page inset even without a notch.
        bool InsetsWithoutNotch = false;
        std::optional<Vec2> CloseButtonOnWideScreen;
    };

    explicit PageAdjuster(const Rules& rules) : _rules(rules) {}

private:
    void OnCreate() override;
    /// What the page needs beyond its frame.
    virtual void FitContentToTallScreen() {}

    Rules _rules;
};

class NotchConsentAndPolicy final : public PageAdjuster {
public:
    NotchConsentAndPolicy() : PageAdjuster({}) {}
};

class NotchRules final : public PageAdjuster {
public:
    NotchRules() : PageAdjuster({.CloseButtonOnWideScreen = Vec2(-60, -44)}) {}
};

class NotchSettings final : public PageAdjuster {
public:
    NotchSettings() : PageAdjuster({}) {}

    Ref<SceneObject> viewPort;
    Ref<SceneObject> buttonGrid;

private:
    void FitContentToTallScreen() override;
};

class NotchStatistics final : public PageAdjuster {
public:
    NotchStatistics() : PageAdjuster({.InsetsWithoutNotch = true, .CloseButtonOnWideScreen = Vec2(-60, 6)}) {}

    Ref<SceneObject> img_division;
    /// Fives, draw and block: each a label whose first four children are its lines.
    std::array<Ref<SceneObject>, 3> Blocks;

private:
    void FitContentToTallScreen() override;
};

}  // namespace zezavedi::game
