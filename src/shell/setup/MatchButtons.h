// The small controls that continue a match or start one afresh.
#pragma once

#include "engine/scene/Component.h"

namespace zezavedi::game {

/// Binds itself to the button on its object.
class ButtonContinueGame final : public Component {
public:
    void Click();

private:
    void OnStart() override;
};

/// Asks, and then gives up the match for a new one to the same target.
class ButtonNewGame final : public Component {
public:
    void Click();
    void OnPosititiveResponse();
    /// The same, without the question and without an interstitial.
    void NewGame();
};

/// A panel that waits far off the screen until it is wanted. Its object has a canvas group.
class NewGameScreen final : public Component {
public:
    void Appear();
    void Hide();

private:
    void OnStart() override { Hide(); }
};

}  // namespace zezavedi::game
