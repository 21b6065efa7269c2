// Labels and a switch for testers. Each works on the widget of its own object.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zezavedi::game {

/// A label that any code can write to.
class DebugLabel final : public Component {
public:
    /// The one that started last; null when there is none.
    static DebugLabel* Instance();

    void ShowMethod(const std::string& text);

private:
    void OnStart() override;
};

/// Names the computer's strength, once the match has had time to load it.
class Diffic final : public Component {
    void OnStart() override;
};

/// The toggle for hands of 14 tiles.
class ToggleMenu final : public Component {
public:
    void switchfullhand();

private:
    void OnCreate() override;
};

}  // namespace zezavedi::game
