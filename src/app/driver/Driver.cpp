/*
 * Carries out text commands on a running engine and answers each with a single line of JSON.
 * Execute hands the line to Run, which finds the handler by the first word; the handler reads its
 * arguments through Words, acts, and adds to the answer. Failures travel as exceptions and become
 * an answer whose "ok" is false. A requested quit closes the engine after the current command, and
 * later commands are refused.
 */
#include "app/driver/Driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/backend/Offscreen.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Ascii.h"
#include "engine/ui/ScreenContents.h"

namespace zezavedi::app {
namespace {

using Json = nlohmann::ordered_json;

constexpr double FramesPerSecond = 60;
/// Keeps a duration such as 0.1 s, which no double holds exactly, from costing an extra frame.
constexpr double FrameTolerance = 1e-6;
constexpr double MaxAdvanceSeconds = 365 * 24 * 60 * 60;
constexpr double MaxCoordinatePixels = 1e6;
constexpr double RectStepsPerPixel = 100;
constexpr std::string_view Blanks = " \t";

/// The words of a command line, taken one by one.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    // Gives an empty word at the end of the line. The blank after a word stays in the remainder,
    // which Rest counts on.
    std::string_view Next() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
        const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
        _rest.remove_prefix(word.size());
        return word;
    }

    double Number(double least, double most) {
        const std::string_view word = Next();
        const std::optional<double> number = Ascii::ToNumber<double>(word);
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too.
        if (!number || !(*number >= least && *number <= most)) {
            throw std::invalid_argument(
                fmt::format("expected a number from {} to {}, not '{}'", least, most, word));
        }
        return *number;
    }

    /// The last two words.
    Vec2 Point() {
        const double x = Number(-MaxCoordinatePixels, MaxCoordinatePixels);
        const double y = Number(-MaxCoordinatePixels, MaxCoordinatePixels);
        End();
        return {x, y};
    }

    /// All that follows the next blank, as it stands.
    std::string Rest() const {
        // The first character is the blank that Next left behind, so one character or none means
        // no argument. Further blanks belong to the argument.
        if (_rest.size() <= 1) {
            throw std::invalid_argument("an argument is missing");
        }
        return std::string(_rest.substr(1));
    }

    void End() {
        if (const std::string_view word = Next(); !word.empty()) {
            throw std::invalid_argument(fmt::format("unexpected '{}'", word));
        }
    }

private:
    std::string_view _rest;
};

/// One command being carried out. Each reads all of its arguments before it acts.
struct Call {
    Engine& Target;
    Words Arguments;
    Json Answer{{"ok", true}};

    void RunFrame() const { Target.RunFrame(1 / FramesPerSecond); }
};

void Advance(Call& call) {
    const double seconds = call.Arguments.Number(0, MaxAdvanceSeconds);
    call.Arguments.End();
    // 0.11 s is 6.6 frames and runs 7; 0 s runs none.
    const auto frames = std::llround(std::ceil(seconds * FramesPerSecond - FrameTolerance));
    // A quit requested during a frame ends the advance early, so no further frame runs on a game
    // about to be closed.
    for (long long frame = 0; frame < frames && !Application::IsQuitRequested(); ++frame) {
        call.RunFrame();
    }
}

// Runs a frame after each feed, so a tap presents its press and its release in separate frames.
template <auto... Feeds>
void Point(Call& call) {
    const Vec2 point = call.Arguments.Point();
    ((Feeds(point), call.RunFrame()), ...);
}

void Back(Call& call) {
    call.Arguments.End();
    InputFeed::Back();
    call.RunFrame();
}

void Type(Call& call) {
    InputFeed::Text(call.Arguments.Rest());
    call.RunFrame();
}

// Calls the engine's transition directly and runs no frame of its own.
template <void (Engine::*Change)()>
void LifeCycle(Call& call) {
    call.Arguments.End();
    (call.Target.*Change)();
}

// Only requests the quit; Execute sees the request afterwards and closes the engine.
void Close(Call& call) {
    call.Arguments.End();
    Application::Quit();
}

Json Describe(const VisibleObject& object) {
    Json described{{"path", object.Path}};
    const Rect& rect = object.Bounds;
    // Rounds to hundredths of a pixel, so 12.3456 becomes 12.35. The first push_back turns the
    // missing member into an array.
    for (const float number : {rect.X, rect.Y, rect.Width, rect.Height}) {
        described["rect"].push_back(std::round(static_cast<double>(number) * RectStepsPerPixel) /
                                    RectStepsPerPixel);
    }
    if (object.Text) {
        described["text"] = *object.Text;
    }
    if (object.Image) {
        described["image"] = *object.Image;
    }
    if (object.Interactable) {
        described["interactable"] = *object.Interactable;
    }
    return described;
}

void Tree(Call& call) {
    call.Arguments.End();
    call.Answer["scene"] = Scenes::CurrentName();
    // Starting from an array gives [] rather than null when nothing is visible. Adding members to
    // the answer while this reference is in use could invalidate it, since ordered_json keeps them
    // in a vector.
    Json& objects = call.Answer["objects"] = Json::array();
    for (const VisibleObject& object : ListVisibleObjects()) {
        objects.push_back(Describe(object));
    }
}

void Prefs(Call& call) {
    call.Arguments.End();
    // Parsed again so that the preferences nest as JSON instead of appearing as one quoted string.
    call.Answer["prefs"] = Json::parse(Preferences::ToJson(Preferences::Snapshot()));
}

void Shot(Call& call) {
    Offscreen::SavePng(call.Arguments.Rest());
}

struct Command {
    std::string_view Name;
    void (*Run)(Call& call);
};

// Names match exactly, including case, and a command is added by adding its row here.
constexpr std::array Commands{
    Command{"advance", Advance},
    Command{"down", Point<InputFeed::PointerDown>},
    Command{"move", Point<InputFeed::PointerMove>},
    Command{"up", Point<InputFeed::PointerUp>},
    Command{"tap", Point<InputFeed::PointerDown, InputFeed::PointerUp>},
    Command{"back", Back},
    Command{"type", Type},
    Command{"background", LifeCycle<&Engine::EnterBackground>},
    Command{"foreground", LifeCycle<&Engine::EnterForeground>},
    Command{"close", Close},
    Command{"tree", Tree},
    Command{"prefs", Prefs},
    Command{"shot", Shot},
};

Json Run(Engine& engine, std::string_view line) {
    Call call{engine, Words(line)};
    const std::string_view name = call.Arguments.Next();
    for (const Command& command : Commands) {
        if (command.Name == name) {
            command.Run(call);
            // The answer is a member of a local, which a plain return would copy.
            return std::move(call.Answer);
        }
    }
    // An empty line ends up here as well, with an empty name.
    throw std::invalid_argument(fmt::format("unknown command '{}'", name));
}

}  // namespace

std::string Driver::Execute(std::string_view line) {
    // Lets lines that end in CR LF work; otherwise the CR would stick to the last word.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    Json answer;
    try {
        if (_closed) {
            throw std::logic_error("the game has been closed");
        }
        answer = Run(_engine, line);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Stands outside the try so that a quit is honoured even when the command failed. Setting the
    // flag before closing ensures that Close is called only once.
    if (!_closed && Application::IsQuitRequested()) {
        _closed = true;
        _engine.Close();
    }
    // Invalid UTF-8, for instance from an echoed word, is replaced here; the default handler would
    // throw outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zezavedi::app
