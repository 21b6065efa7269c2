// Every stored key and file of a well-used game in turn: emptied, cut short, and filled with noise. The game
// must reach its menu and play a round, and leave the other saved matches as they were.
#include "bot/Match.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/board/Table.h"
#include "soak/harness/Run.h"
#include "soak/harness/Session.h"
#include "support/Paths.h"

namespace zezavedi::test {
namespace {

using namespace game;
namespace fs = std::filesystem;

// Must be the name under which the game keeps its preferences in the data folder: Inflict
// overwrites this file, and CheckMatchesUntouched excuses every match when it is the one damaged.
constexpr std::string_view PreferencesFile = "prefs.json";
/// Europe has the most to remember of consent.
constexpr const char* Profile = R"({"country": "DE", "appUpdate": {"version": 99}})";
constexpr int TilesOfSavedRound = 6;
// An empty or tiny value still gets this much noise: 3 bytes grow to 16, while 200 bytes stay 200.
constexpr std::size_t ShortestNoiseBytes = 16;
constexpr double DaySeconds = 24 * 60 * 60;

enum class Harm { Emptied, Truncated, Noise };
ZZ_ENUM(Harm, Emptied, Truncated, Noise);

struct Damage {
    Harm Kind;
    /// A preference's key, or a file's path in the data folder.
    std::string Name;
    bool IsFile;
};

// The used game from which every case starts. Cases only read it: each copies Data into a folder
// of its own, while Assets serves all launches.
struct Original {
    TemporaryFolder Assets;
    TemporaryFolder Data;
    Preferences::Values Values;

    /// Damage may be logged, and so may the analytics server that never answers.
    SessionSettings Settings(const fs::path& folder, std::uint64_t seed) const {
        return {
            .DataFolder = folder, .Seed = seed, .Patch = Profile, .Assets = Assets.Path(), .FaultyLevel = {}};
    }
};

/// Two launches, which leave a finished match behind, and one under way in each mode.
void Use(Original& original) {
    WriteUnreachableAnalytics(original.Assets.Path());
    Session first(original.Settings(original.Data.Path(), 1));
    first.OpenMatch(GameModes::BLOCK);
    first.PlayUntil("the match's end", [&] { return first.TheReferee.MatchesSeen() == 1; });
    first.ReachMenu();
    first.VisitBackground(DaySeconds);
    first.Close();

    Session second(original.Settings(original.Data.Path(), 2));
    // Every mode has to get its saved match here, since CheckMatchesUntouched looks each one up
    // with at(), which throws for a missing key.
    for (const GameModes mode : EnumValues<GameModes>()) {
        second.OpenMatch(mode);
        second.PlayUntil("some moves", [] { return FindMatch()->table->Count() >= TilesOfSavedRound; });
        second.ReachMenu();
    }
    second.VisitBackground(0);
    original.Values = Preferences::Snapshot();
    second.Close();
}

std::vector<Damage> ListDamages(const Original& original) {
    // Directory iteration has no set order. Sorting keeps an index tied to the same damage from
    // run to run.
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original.Data.Path())) {
        if (entry.is_regular_file()) {
            files.insert(entry.path().lexically_relative(original.Data.Path()));
        }
    }
    std::vector<Damage> damages;
    // The harms form the outer loop, so 20 keys and 5 files give 75 damages: 0 to 24 emptied, 25
    // to 49 truncated, 50 to 74 noise.
    for (const Harm harm : EnumValues<Harm>()) {
        for (const auto& [key, value] : original.Values) {
            damages.push_back({harm, key, false});
        }
        for (const std::string& file : files) {
            damages.push_back({harm, file, true});
        }
    }
    fmt::print("The game has stored {} keys and {} files.\n", original.Values.size(), files.size());
    return damages;
}

std::string Harmed(std::string bytes, Harm harm, Random& random) {
    if (harm == Harm::Noise) {
        bytes.resize(std::max(bytes.size(), ShortestNoiseBytes));
        std::ranges::generate(bytes, [&random] { return static_cast<char>(random.NextBits()); });
        return bytes;
    }
    // The upper limit of Range is exclusive, so a text of 10 bytes keeps its first 1 to 9 when
    // truncated.
    return bytes.substr(0, harm == Harm::Emptied ? 0 : random.Range(1, static_cast<int>(bytes.size())));
}

/// A number is emptied to a text, and cut short by its last digit.
template <class Number>
Preferences::Value Harmed(Number number, Harm harm, Random& random) {
    if (harm == Harm::Emptied) {
        return std::string();
    }
    // Going through a signed 32-bit integer bounds the noise and lets it be negative too.
    const auto noise = static_cast<Number>(static_cast<std::int32_t>(random.NextBits()));
    return harm == Harm::Noise ? noise : number / 10;
}

// Has to run before a session opens the folder. The values come by copy, so the harm done to one
// key never reaches the original that the matches are compared with.
void Inflict(const Damage& damage, Preferences::Values values, const fs::path& folder, Random& random) {
    if (damage.IsFile) {
        const fs::path file = folder / damage.Name;
        Files::WriteDurably(file,
                            Harmed(Files::Read(file, LargestTestFileBytes).value(), damage.Kind, random));
        return;
    }
    Preferences::Value& value = values.at(damage.Name);
    // The type held picks the overload: a text goes to the one for bytes, a number to the
    // template.
    value =
        std::visit([&](auto kept) -> Preferences::Value { return Harmed(kept, damage.Kind, random); }, value);
    Files::WriteDurably(folder / PreferencesFile, Preferences::ToJson(values));
}

void CheckMatchesUntouched(const Original& original, const Damage& damage, std::optional<GameModes> played) {
    for (const GameModes mode : EnumValues<GameModes>()) {
        const std::string key = EnumName(mode);
        // Without a played mode, nullopt equals no mode, and only the damage itself excuses a
        // difference. Harm to the preferences file excuses all modes, since every match is stored
        // in it.
        const bool mayDiffer = mode == played || damage.Name == key || damage.Name == PreferencesFile;
        Require(mayDiffer || Preferences::GetString(key) == std::get<std::string>(original.Values.at(key)),
                "The saved match {} has changed.", key);
    }
}

/// The mode that the damaged key belongs to, or else any.
GameModes ModeToPlay(const Damage& damage, Random& random) {
    const auto modes = EnumValues<GameModes>();
    // The suffix also finds keys that put something before the mode's name. Playing that mode
    // gives the round a chance to meet the damaged value.
    const auto named =
        std::ranges::find_if(modes, [&](auto mode) { return damage.Name.ends_with(EnumName(mode)); });
    return named != modes.end() ? *named : modes[random.Range(0, static_cast<int>(modes.size()))];
}

void Survive(const Original& original, const Damage& damage, std::uint64_t seed) {
    const TemporaryFolder folder;
    Random random(seed);
    fs::copy(original.Data.Path(), folder.Path(), fs::copy_options::recursive);
    Inflict(damage, original.Values, folder.Path(), random);

    Session game(original.Settings(folder.Path(), seed));
    game.ReachMenu();
    // Nothing has been played yet, so a launch that alters a healthy match is caught here, before
    // the played mode is excused as well.
    CheckMatchesUntouched(original, damage, std::nullopt);
    const GameModes mode = ModeToPlay(damage, random);
    game.OpenMatch(mode);
    game.PlayUntil("the round's end", [&] { return game.TheReferee.RoundsSeen() == 1; });
    game.VisitBackground(DaySeconds);
    game.ReachMenu();
    CheckMatchesUntouched(original, damage, mode);
    game.Close();
}

}  // namespace
}  // namespace zezavedi::test

int main(int argc, char** argv) {
    using namespace zezavedi;
    using namespace zezavedi::test;
    const Run run("damages at most, spread evenly over all", std::numeric_limits<int>::max(), argc, argv);
    Original original;
    Use(original);
    const std::vector<Damage> damages = ListDamages(original);
    const int cases = std::min<int>(run.Count(), damages.size());
    return run.Cases(cases, [&](int index) {
        // With 75 damages and 10 cases the indexes are 0, 7, 15 and so on up to 67. As index stays
        // below cases, the result stays below the size.
        const Damage& damage = damages[index * damages.size() / cases];
        try {
            Survive(original, damage, run.SeedOf(index));
        } catch (const std::exception& error) {
            Require(false, "{} ({}): {}", damage.Name, EnumName(damage.Kind), error.what());
        }
    });
}
