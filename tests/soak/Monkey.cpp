// Random taps, drags, back presses and trips to the background, meant for a build with sanitizers. Nothing
// may throw, no rule may be broken, and the menu can always be reached again.
#include "bot/Match.h"
#include "engine/backend/Offscreen.h"
#include "engine/input/Input.h"
#include "soak/harness/Controls.h"
#include "soak/harness/Run.h"
#include "soak/harness/Session.h"
#include "support/Paths.h"

namespace zezavedi::test {
namespace {

constexpr int EventsPerCase = 1000;
constexpr int EventsPerReturn = 250;
constexpr int EventsPerPicture = 50;
constexpr int PictureShrink = 12;

constexpr std::string_view TesterDevice = "tester";
constexpr std::array<std::string_view, 4> Devices{"phone", TesterDevice, "notch-phone", "tablet"};
/// One country for each way of asking for consent, and a phone on which everything is late or missing.
constexpr std::array Patches{
    R"({})",
    R"({"country": "DE", "language": "de"})",
    R"({"country": "BR", "language": "pt", "mediation": {"loadSeconds": 4}, "appUpdate": {"version": 99},
        "remoteConfig": {"InAppUpdatesConfig": "{\"DaysToShow\": [0]}"}})",
    R"({"country": "GR", "language": "el", "calls": {"QVADSPlugin.ShowInterstitial": {"delay": 1}}})",
    R"({"language": "tr", "network": "none", "apiLevel": 28})",
};

constexpr std::array Words{"0", "-1", "7", "2147483648", "0.5", "true", "{", "{}", "<b>", "{0}", "é€😀", " "};

/// The tester's buttons whose very purpose is to crash or to throw.
bool IsSpared(Vec2 point) {
    const std::string caption = CaptionAt(point);
    return caption.starts_with("Crash ") || caption.ends_with(" Exception") ||
           caption == "Array Out Of Bounds";
}

class Monkey {
public:
    explicit Monkey(SessionSettings settings) : _settings(std::move(settings)), _random(_settings.Seed) {
        Launch();
    }

    void Act() {
        struct Habit {
            int Percent;
            void (Monkey::*Do)();
        };
        constexpr Habit Habits[] = {{36, &Monkey::TapControl}, {14, &Monkey::TapAnywhere},
                                    {14, &Monkey::Drag},       {6, &Monkey::Back},
                                    {4, &Monkey::Leave},       {4, &Monkey::Type},
                                    {1, &Monkey::Gesture},     {21, &Monkey::Move}};
        int roll = _random.Range(0, 100);
        const Habit* habit = Habits;
        while ((roll -= habit->Percent) >= 0) {
            ++habit;
        }
        (this->*habit->Do)();
        Pause();
        RelaunchIfQuit();
    }

    void ReturnToMenu() {
        _game->ReachMenu();
        RelaunchIfQuit();
    }

    void Close() { _game->Close(); }

private:
    void Launch() {
        _settings.Seed = _random.NextBits();
        _game.emplace(_settings);
        _game->TheBot.StartsNextMatch = true;
        _game->TheReferee.HumanMayDawdle = true;
        _game->RunFrame();
    }

    void RelaunchIfQuit() {
        if (Application::IsQuitRequested()) {
            Close();
            Launch();
        }
    }

    bool OneIn(int chances) { return _random.Range(0, chances) == 0; }

    template <class Choices>
    auto Pick(const Choices& choices) {
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    Vec2 AnyPoint() {
        const double x = _random.Fraction();
        return Screen::Size() * Vec2(x, _random.Fraction());
    }

    Vec2 AnyControl() {
        const std::vector<Control> controls = ControlsInReach();
        return controls.empty() ? AnyPoint() : Pick(controls).Point;
    }

    /// Often none at all, so that the next event falls into the motion that this one began. Frames are long
    /// and uneven, as on a phone that struggles.
    void Pause() {
        constexpr std::array Seconds{0.0, 0.0, 0.05, 0.2, 0.5, 1.2};
        constexpr double LongestFrameSeconds = 0.3;
        const double seconds = Pick(Seconds);
        _game->Advance(seconds,
                       std::min(seconds, Session::FrameSeconds + LongestFrameSeconds * _random.Fraction()));
    }

    void Tap(Vec2 point) {
        if (!IsSpared(point)) {
            _game->Tap(point);
        }
    }

    void TapControl() { Tap(AnyControl()); }
    void TapAnywhere() { Tap(AnyPoint()); }

    /// Now and then something else happens while the finger is down.
    void Drag() {
        const Vec2 from = OneIn(3) ? AnyPoint() : AnyControl();
        const Vec2 to = AnyPoint();
        if (!IsSpared(from)) {
            _game->Drag(from, to, [this] {
                if (OneIn(4)) {
                    (this->*Pick(std::array{&Monkey::Back, &Monkey::Leave, &Monkey::Pause}))();
                }
            });
        }
    }

    void Back() {
        InputFeed::Back();
        _game->RunFrame();
    }

    void Leave() {
        constexpr std::array Seconds{0.0, 5.0, 600.0, 90'000.0};
        _game->VisitBackground(Pick(Seconds));
    }

    void Type() {
        InputFeed::Text(Pick(Words));
        InputFeed::Key(static_cast<EditKey>(_random.Range(0, static_cast<int>(EditKey::Paste))));
        _game->RunFrame();
    }

    /// The one that opens the debug menu.
    void Gesture() {
        constexpr Vec2 Corner{4, 400};
        constexpr double HoldSeconds = 1.2;
        _game->Tap(Corner);
        _game->Tap(Corner);
        InputFeed::PointerDown(Corner);
        _game->Advance(HoldSeconds, HoldSeconds / 4);
        InputFeed::PointerUp(Corner);
        _game->RunFrame();
    }

    /// Without some real moves the monkey would never see a full table or a result.
    void Move() {
        constexpr int Moves = 4;
        for (int move = 0; move < Moves && FindMatch() && !Input::IsCaptured(); ++move) {
            _game->Advance(1, 0.25);
            if (!FindControl({"TabsButton"})) {
                _game->TheBot.Step();
            }
        }
    }

    SessionSettings _settings;
    Random _random;
    std::optional<Session> _game;
};

void LetLoose(int index, int count, std::uint64_t seed, std::atomic<int>& events) {
    const TemporaryFolder folder;
    const std::string_view device = Devices[index % Devices.size()];
    // Some errors are the right answer to a monkey: it asks for a mail without a network, for one.
    Monkey monkey({.DataFolder = folder.Path(),
                   .Seed = seed,
                   .Device = std::string(device),
                   .Patch = Patches[index % Patches.size()],
                   .FaultyLevel = LogLevel::Exception,
                   .IsRefereed = device != TesterDevice});
    for (int done = 1; done <= count; ++done) {
        monkey.Act();
        ++events;
        if (done % EventsPerPicture == 0) {
            Offscreen::Render(Screen::Width() / PictureShrink, Screen::Height() / PictureShrink);
        }
        if (done % EventsPerReturn == 0 || done == count) {
            monkey.ReturnToMenu();
        }
    }
    monkey.Close();
}

}  // namespace
}  // namespace zezavedi::test

int main(int argc, char** argv) {
    using namespace zezavedi::test;
    const Run run("events", 200'000, argc, argv);
    std::atomic<int>& events = NewTally();
    const int cases = run.CasesOf(EventsPerCase);
    const int status = run.Cases(
        cases, [&](int index) { LetLoose(index, run.ShareOf(index, cases), run.SeedOf(index), events); });
    fmt::print("The monkey made {} events.\n", events.load());
    return status;
}
