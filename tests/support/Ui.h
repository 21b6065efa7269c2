// Plays the part of the player in any test with a running engine: real input, and a look at the screen.
// Each input event takes one frame. A function that cannot find its target throws, and says what is there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/ScreenContents.h"

namespace zezavedi::test {

/// Make it a member of the fixture: `Ui User{TheEngine};`.
class Ui {
public:
    explicit Ui(std::optional<Engine>& engine) : _engine(engine) {}

    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    void Tap(Vec2 point);
    /// Presses, moves in even steps and releases.
    void Drag(Vec2 from, Vec2 to, int steps = 10);
    void Wheel(Vec2 point, Vec2 notches);

    /// These tap the middle of what shows of the target; whatever covers it gets the tap.
    void Tap(const SceneObject& object);
    void Tap(std::string_view nameOrPathEnd);
    void TapText(std::string_view text);

    void Type(std::string text);
    void Press(EditKey key);
    void Back();

    /// Of several that match, the last: the one drawn on top.
    static VisibleObject Find(std::string_view nameOrPathEnd);
    static VisibleObject Find(const SceneObject& object);
    static VisibleObject FindText(std::string_view text);
    static bool Sees(std::string_view nameOrPathEnd);
    static bool SeesText(std::string_view text);
    /// Those that are not empty, in the order of the scene tree.
    static std::vector<std::string> Texts();

    /// Writes the screen as a PNG.
    static void SaveScreenshot(const std::filesystem::path& file);

private:
    void RunFrame();

    std::optional<Engine>& _engine;
};

}  // namespace zezavedi::test
