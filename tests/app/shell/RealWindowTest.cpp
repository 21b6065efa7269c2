// The real program in a real window, on a display of its own, worked by a real pointer.
#include <csignal>

#include <nlohmann/json.hpp>

#include "app/match/MatchTest.h"
#include "app/shell/WindowManager.h"
#include "core/storage/DataCache.h"
#include "core/util/text/Base64.h"
#include "core/util/text/StringExtensions.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/Process.h"

namespace zezavedi::test {
namespace {

using namespace game;

// Runs the game twice over: first inside the test, to learn where to click, then as a separate
// process on a virtual display. The order is Rehearse, OpenDisplay, Start, FindWindow, and only
// then Stroke or CloseWindow, since each step needs what the one before has found.
class RealWindowTest : public MatchTest {
protected:
    /// Finds out in this process where things are. The real program gets the data as it is in the menu.
    void Rehearse() {
        LaunchGame();
        ReachMenu();
        // Preferences have to be on the disk before the file is copied. The copy is taken before
        // the match below begins, so that match is not in it.
        Preferences::Flush();
        std::filesystem::create_directories(_home.Path() / "zezavedi");
        std::filesystem::copy(Settings.PreferencesFile, _prefs);

        User.Tap("Body/Block");
        Advance(0.5);
        // The card and the button that it reveals share this point, so repeated clicks on it first
        // choose the card and then start the match.
        PlayButton = Ui::Find("Play").Bounds.Center();
        ASSERT_TRUE(Ui::Find("Body/Block").Bounds.Contains(PlayButton))
            << "One point must serve for both clicks";
        User.Tap("Play");
        Advance(2);
        for (const Pips tile : HandOf(HumanSeat)) {
            HandTiles.push_back(InHand(tile));
        }
    }

    Process Start(const std::string& program) const {
        return Process({BuildFolder() / program, "--device", _profile, "--seed", "1"}, _environment);
    }

    void OpenDisplay() {
        // The server picks a free display itself and writes its number to standard output, which
        // ReadLine then waits for. Without -noreset it would reset each time its last client left,
        // and each xdotool call is a client that comes and goes.
        _display.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                                                  "-nolisten", "tcp", "-noreset"});
        _environment["DISPLAY"] = ':' + _display->ReadLine();
        Files::WriteDurably(_profile, R"({"country": "US", "language": "en"})");
    }

    void TearDown() override {
        if (_display) {
            _display->Signal(SIGTERM);
            EXPECT_EQ(_display->Wait(), 0) << _display->Errors();
        }
    }

    void FindWindow() {
        // With --sync the search waits until the window is visible.
        Process search = Xdotool("search --sync --onlyvisible --class zezavedi");
        _window = search.ReadLine();
        EXPECT_EQ(search.Wait(), 0) << search.Errors();
        Process geometry = Xdotool("getwindowgeometry --shell " + _window);
        std::string line;
        while (!line.starts_with("HEIGHT=")) {
            line = geometry.ReadLine();
        }
        EXPECT_EQ(geometry.Wait(), 0) << geometry.Errors();
        // Window pixels for each unit of the profile's screen: a window 960 high for a screen of
        // 1920 gives 0.5.
        _windowScale = std::stof(line.substr(line.find('=') + 1)) / Screen::Size().y;
    }

    /// Presses at the first point, moves through the others and releases. Points are the profile's.
    void Stroke(const std::vector<Vec2>& points) {
        std::string script;
        for (const Vec2 point : points) {
            // The script is still empty only at the first point, so the button goes down once,
            // after the pointer has arrived there. The height is flipped because the profile
            // counts it from the bottom and the window from the top: at a scale of 0.5 and a
            // height of 1920, a y of 1500 becomes 210. A single point makes a plain click.
            script += fmt::format("mousemove --window {} {:.0f} {:.0f} {}sleep 0.05 ", _window,
                                  point.x * _windowScale, (Screen::Size().y - point.y) * _windowScale,
                                  script.empty() ? "mousedown 1 " : "");
        }
        EXPECT_EQ(Xdotool(script + "mouseup 1 sleep 0.2").Wait(), 0);
    }

    void CloseWindow() { AskWindowToClose(_environment.at("DISPLAY").value(), std::stoul(_window)); }

    /// The match of block that is on the disk, once the human has played a tile of it.
    std::optional<GameState> SavedAfterOwnMove() const {
        const std::string stored =
            nlohmann::json::parse(Files::Read(_prefs, LargestTestFileBytes).value()).value("BLOCK", "");
        if (stored.empty()) {
            return std::nullopt;
        }
        const auto state = DataCache::Deserialize<GameState>(Base64::Decode(stored).value());
        const MatchState& round = state.currentMatch;
        // A hand smaller than the rehearsed one shows that a tile has been played: of seven tiles,
        // six or fewer must be left.
        return round.started && round.handPlayer.size() < HandTiles.size() ? std::optional(state)
                                                                           : std::nullopt;
    }

    Vec2 PlayButton{};
    std::vector<Vec2> HandTiles;

private:
    Process Xdotool(const std::string& script) const {
        return Process(Split("xdotool " + script, " "), _environment);
    }

    // Declared first, because the paths and the environment below are built from it.
    const TemporaryFolder _home;
    const std::filesystem::path _prefs = _home.Path() / "zezavedi/prefs.json";
    const std::filesystem::path _profile = _home.Path() / "profile.json";
    Process::Environment _environment = {{"XDG_DATA_HOME", _home.Path()},
                                         {"WAYLAND_DISPLAY", std::nullopt},
                                         {"SDL_VIDEODRIVER", std::nullopt},
                                         {"SDL_AUDIODRIVER", "dummy"}};
    // Empty until OpenDisplay, so TearDown has nothing to stop when the rehearsal fails.
    std::optional<Process> _display;
    std::string _window;
    float _windowScale = 1;
};

TEST_F(RealWindowTest, AMatchPlayedByMouseIsReopenedAfterTheWindowWasClosed) {
    constexpr std::size_t MostAttempts = 150;
    // A failed assertion in a helper only leaves the helper; this ends the test as well.
    ASSERT_NO_FATAL_FAILURE(Rehearse());
    OpenDisplay();
    Process game = Start("zezavedi");
    FindWindow();

    // The program keeps its own time, so every step is tried again and again. None does harm out of turn.
    for (std::size_t attempt = 0; !SavedAfterOwnMove(); ++attempt) {
        ASSERT_LT(attempt, MostAttempts) << game.Errors();
        Stroke({PlayButton});
        // Goes round the hand, since not every tile fits the board: with seven tiles, attempt 8
        // tries the second one.
        const Vec2 tile = HandTiles[attempt % HandTiles.size()];
        const Vec2 table(tile.x, Screen::Size().y * 0.8F);
        Stroke({tile, glm::mix(tile, table, 0.3F), glm::mix(tile, table, 0.6F), table});
    }
    CloseWindow();
    ASSERT_EQ(game.Wait(), 0) << game.Errors();

    // Read again after the program has ended, as closing may have saved a later state than the
    // loop saw.
    const MatchState round = SavedAfterOwnMove().value().currentMatch;
    Process next = Start("zezavedi-driver");
    // Each of the two commands is answered by a line; the first answer is dropped and the second
    // holds the tree.
    next.WriteLine("advance 5\ntree");
    next.ReadLine();
    const std::string screen = next.ReadLine();
    EXPECT_EQ(next.Wait(), 0) << next.Errors();
    EXPECT_THAT(screen, testing::HasSubstr(R"("scene":"GameVessra")"));
    for (const int id : Untagged(round.handPlayer)) {
        EXPECT_THAT(screen, testing::HasSubstr(fmt::format(R"("tile_{}")", id)));
    }
    for (const int id : Untagged(round.board)) {
        EXPECT_THAT(screen, testing::HasSubstr(fmt::format(R"(id: {}")", id)));
    }
}

}  // namespace
}  // namespace zezavedi::test
