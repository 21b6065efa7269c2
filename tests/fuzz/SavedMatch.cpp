// Whatever is stored as a match, it is either dropped or can be played on without an error.
//
// An input that opens with a brace is the stored text. Any other is a list of edits to the text of a sound
// match, since chance alone would hardly ever get past the validation.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "app/launch/Launch.h"
#include "bot/Bot.h"
#include "bot/Match.h"
#include "core/storage/DataCache.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/board/Table.h"
#include "game/flow/Game.h"
#include "game/save/RoundValidation.h"
#include "game/save/SaveLoad.h"
#include "privacy/consent/ConsentProviders.h"
#include "shell/flow/Loader.h"
#include "support/Paths.h"

namespace zezavedi::test {
namespace {

using namespace game;

constexpr GameModes Mode = GameModes::MULT_5;
/// Long frames get through more of a round for the same effort.
constexpr double FrameSeconds = 0.1;
constexpr double PlaySeconds = 8;
constexpr std::size_t SoundTableTiles = 9;

void Require(bool holds, std::string_view failure) {
    if (!holds) {
        fmt::print(stderr, "{}\n", failure);
        std::abort();
    }
}

/// Three bytes to an edit: two choose one of the text's numbers, and the third what takes its place.
std::string Damaged(std::string text, std::string_view edits) {
    constexpr std::string_view Digits = "-.0123456789";
    constexpr std::string_view Oddities[] = {"",    "-1",    "2147483647", "-2147483648", "1e38", "1e-38",
                                             "NaN", "999.0", "null",       "true",        "[]",   "\"NONE\""};
    for (; edits.size() >= 3; edits.remove_prefix(3)) {
        const auto byte = [edits](int index) -> std::size_t {
            return static_cast<std::uint8_t>(edits[index]);
        };
        const std::size_t colon = text.find(':', (byte(0) << 8 | byte(1)) % text.size());
        const std::size_t start = text.find_first_of(Digits, colon);
        if (start != std::string::npos && text[start - 1] == ':') {
            const std::string number = byte(2) <= FaceCount
                                           ? std::to_string(byte(2))
                                           : std::string(Oddities[byte(2) % std::size(Oddities)]);
            text.replace(start, text.find_first_not_of(Digits, start) - start, number);
        }
    }
    return text;
}

app::LaunchPlan PlanIn(const std::filesystem::path& folder) {
    std::ofstream(folder / "prefs.json")
        << Preferences::ToJson({{std::string(privacy::TermsConsentProvider::DataKey), 1}});
    return app::LaunchPlan({.AssetFolders = {SourceFolder() / "assets"},
                            .DataFolder = folder,
                            .Seed = 1,
                            .OnVirtualClock = true});
}

/// One launch of the whole game serves every input.
class RunningGame {
public:
    RunningGame() {
        Log::SetEcho(false);
        Require(_bot.PlayUntil([] { return Scenes::CurrentName() == SceneNames::Menu; }), "No menu.");
        OpenMatch(Mode);
        Require(_bot.PlayUntil([] {
            return FindMatch() && Game::CurrentState().currentMatch.board.size() == SoundTableTiles;
        }),
                "No match.");
        _soundText = DataCache::Serialize(Game::CurrentState());
        Log::AddListener(
            _scope, [](LogLevel level, std::string_view text) { Require(level < LogLevel::Error, text); });
    }

    void Try(std::string_view input) {
        DataCache::SaveString(EnumName(Mode),
                              input.starts_with('{') ? std::string(input) : Damaged(_soundText, input));
        const GameState state = GameState::LoadGameState();
        Require(!FindFault(state.currentMatch), "A damaged round was loaded.");
        if (state.currentMatch.started) {
            OpenMatch(Mode);
            _launch.Engine().RunFrame(FrameSeconds);
            (void)_bot.PlayUntil([] { return false; }, PlaySeconds);
        }
    }

private:
    TemporaryFolder _folder;
    app::Launch _launch{PlanIn(_folder.Path())};
    Bot _bot{[this] { _launch.Engine().RunFrame(FrameSeconds); }, 1};
    Owner _scope;
    std::string _soundText;
};

}  // namespace
}  // namespace zezavedi::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static zezavedi::test::RunningGame game;
    game.Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
