/*
 * Plays the user for a test: input goes into the engine's feed and a frame follows, so that its
 * effect can be seen when the call returns. Lookups list the visible objects afresh each time, and
 * taps are aimed at what a lookup finds. `Find` and `FindText` throw when nothing matches, while
 * `Sees` and `SeesText` answer false.
 */
#include "support/Ui.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/backend/Offscreen.h"

namespace zezavedi::test {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

auto Named(std::string_view pathEnd) {
    // The slash on both sides makes whole names match: "Close" finds "Menu/Close" and a root
    // called "Close", but not "Menu/FooterClose".
    return [end = fmt::format("/{}", pathEnd)](const VisibleObject& object) {
        return ("/" + object.Path).ends_with(end);
    };
}

auto Reading(std::string_view text) {
    // An object without text never matches, not even an empty string. The text is held as a view,
    // so it must outlive the matcher.
    return [text](const VisibleObject& object) { return object.Text == text; };
}

template <class Matcher>
std::optional<VisibleObject> Last(const Matcher& matches) {
    const std::vector<VisibleObject> objects = ListVisibleObjects();
    // Searches from the back, so of several matches the last one listed wins.
    const auto found = std::find_if(objects.rbegin(), objects.rend(), matches);
    return found == objects.rend() ? std::nullopt : std::optional(*found);
}

template <class Matcher>
VisibleObject Require(std::string_view wanted, const Matcher& matches) {
    if (std::optional<VisibleObject> found = Last(matches)) {
        return *found;
    }
    std::string message = fmt::format("\"{}\" is not on the screen, which shows:", wanted);
    // Lists everything visible, so that a failed test shows what was there instead.
    for (const VisibleObject& object : ListVisibleObjects()) {
        message += fmt::format("\n  {} {}", object.Path, object.Text.value_or(""));
    }
    throw std::runtime_error(message);
}

}  // namespace

void Ui::Down(Vec2 point) {
    InputFeed::PointerDown(point);
    RunFrame();
}

void Ui::Move(Vec2 point) {
    InputFeed::PointerMove(point);
    RunFrame();
}

void Ui::Up(Vec2 point) {
    InputFeed::PointerUp(point);
    RunFrame();
}

void Ui::Tap(Vec2 point) {
    // The press and the release get a frame each, so the engine sees the pointer held down in
    // between.
    Down(point);
    Up(point);
}

void Ui::Drag(Vec2 from, Vec2 to, int steps) {
    Down(from);
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps from 0 to 100 the pointer visits 25, 50, 75 and 100. The last step is
        // exactly `to`, so the release adds no movement.
        Move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Up(to);
}

void Ui::Wheel(Vec2 point, Vec2 notches) {
    // The wheel event carries no position, so the pointer is moved there first. One frame takes in
    // both.
    InputFeed::PointerMove(point);
    InputFeed::Wheel(notches);
    RunFrame();
}

void Ui::Tap(const SceneObject& object) {
    // Aims at the middle of the shown part, so an object that is partly cut off is still hit.
    Tap(Find(object).Shown.Center());
}

void Ui::Tap(std::string_view nameOrPathEnd) {
    Tap(Find(nameOrPathEnd).Shown.Center());
}

void Ui::TapText(std::string_view text) {
    Tap(FindText(text).Shown.Center());
}

void Ui::Type(std::string text) {
    InputFeed::Text(std::move(text));
    RunFrame();
}

void Ui::Press(EditKey key) {
    InputFeed::Key(key);
    RunFrame();
}

void Ui::Back() {
    InputFeed::Back();
    RunFrame();
}

VisibleObject Ui::Find(std::string_view nameOrPathEnd) {
    return Require(nameOrPathEnd, Named(nameOrPathEnd));
}

VisibleObject Ui::Find(const SceneObject& object) {
    // Compares addresses, which tells apart objects with the same path. The path serves only the
    // error message.
    return Require(object.Path(),
                   [&object](const VisibleObject& visible) { return visible.Object == &object; });
}

VisibleObject Ui::FindText(std::string_view text) {
    return Require(text, Reading(text));
}

bool Ui::Sees(std::string_view nameOrPathEnd) {
    return Last(Named(nameOrPathEnd)).has_value();
}

bool Ui::SeesText(std::string_view text) {
    return Last(Reading(text)).has_value();
}

std::vector<std::string> Ui::Texts() {
    std::vector<std::string> texts;
    for (const VisibleObject& object : ListVisibleObjects()) {
        // Skips objects that have no text as well as those whose text is empty.
        if (object.Text && !object.Text->empty()) {
            texts.push_back(*object.Text);
        }
    }
    return texts;
}

void Ui::SaveScreenshot(const std::filesystem::path& file) {
    Offscreen::SavePng(file);
}

void Ui::RunFrame() {
    // Each frame lasts a fixed sixtieth of a second, however long the test really takes, so a drag
    // of 4 steps is 6 frames or a tenth of a second.
    _engine.value().RunFrame(FrameSeconds);
}

}  // namespace zezavedi::test
